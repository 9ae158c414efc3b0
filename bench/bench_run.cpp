// Cost of a played frame: the game scene on the shipped content with the built-in player driving the
// hero, run headless without drawing for three minutes of game time (10,800 frames at 60 a second) per
// level. Prints the time per frame and, at the end of each run, how many enemies and objects were live.
#include "app/ComponentTypes.h"
#include "app/HeroBot.h"
#include "app/Scenes.h"
#include "core/GameData.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "progress/PlayerData.h"
#include "streaming/CreateSectionManager.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace hl {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerRun = 180 * 60;

std::filesystem::path RunFolder(int level) {
    return std::filesystem::temp_directory_path() / ("hordeline-bench-run-" + std::to_string(level));
}

// Starts a fresh run of `level` (0 is the endless mode) in `engine`, with a fresh save in its own folder.
void StartRun(Engine& engine, int level) {
    const std::filesystem::path dir = RunFolder(level);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    DataFolder::Set(dir.string());
    PlayerPrefs::Reload();
    PlayerData::ResetInstance();
    Random::InitState(1);
    GlobalConst::ResetForTests();
    GlobalConst::FirstIn = true;
    RegisterComponentTypes();
    Templates::LoadAll();
    Scenes::RegisterAll(engine);
    PlayerData::Instance().SetGameMode(level == 0 ? "WuJin" : "Level");
    if (level > 0) PlayerData::Instance().SetSelectedLevel(level);
    HeroBot::enabled = true;
    engine.LoadSceneNow(Scenes::kGame);
}

void BM_PlayedFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    // A short untimed run first, so the timed one does not pay for the first parse of the level's
    // tables or the first build of its templates.
    {
        Engine warmUp;
        StartRun(warmUp, level);
        warmUp.RunFrames(600, kFrame);
    }
    Engine engine;
    StartRun(engine, level);
    for (auto _ : state)
        engine.Frame(kFrame);
    if (CreateSectionManager* sections = CreateSectionManager::Instance())
        state.counters["live_enemies"] = static_cast<double>(sections->zombieList.size());
    if (GameData* data = GameData::Instance()) state.counters["kills"] = data->curKillCount();
    state.counters["objects"] = engine.objectCount();
    HeroBot::enabled = false;
    std::filesystem::remove_all(RunFolder(level));
}
BENCHMARK(BM_PlayedFrame)->Arg(1)->Arg(3)->Arg(0)->Iterations(kFramesPerRun)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hl

int main(int argc, char** argv) {
    // Headless: no window and no sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    hl::Log::Init({}, true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
