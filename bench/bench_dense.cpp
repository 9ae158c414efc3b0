// Simulation speed of played runs, headless and without drawing, with the built-in player driving:
//  - a dense fight: 80 live enemies around the hero (spawned from their pool and templates the way a
//    wave spawns them, topped up between frames as the hero kills them), time per frame;
//  - the steady state of a run of levels 1, 2, 3 and the endless mode: seconds 60 to 180 of game
//    time, as a multiple of real time.
// Each figure is the median of a few repeats; run it pinned to one core for figures worth comparing.
#include "BenchRun.h"
#include "app/ComponentTypes.h"
#include "app/HeroBot.h"
#include "app/Scenes.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "progress/PlayerData.h"
#include "streaming/CreateSectionManager.h"
#include "streaming/ZombieGroup.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace hl {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRepeats = 5;
constexpr int kDenseEnemies = 80;
constexpr int kDenseWarmUpFrames = 600;
constexpr int kDenseTimedFrames = 1200;
constexpr int kSteadyFrom = 60 * 60;
constexpr int kSteadyTo = 180 * 60;

std::filesystem::path RunFolder() {
    return std::filesystem::temp_directory_path() / "hordeline-bench-dense";
}

// Starts a fresh bot run of `level` (0 is the endless mode) in `engine`, with a fresh save.
void StartRun(Engine& engine, int level, uint64_t seed) {
    bench::PrepareRun(RunFolder(), seed, level);
    Scenes::RegisterAll(engine);
    HeroBot::enabled = true;
    engine.LoadSceneNow(Scenes::kGame);
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int LiveEnemies() {
    CreateSectionManager* sections = CreateSectionManager::Instance();
    return sections ? static_cast<int>(sections->zombieList.size()) : 0;
}

// The enemies of a wave, laid out on both sides of the hero, nearest first.
std::vector<ZombieItemStru> DenseWave() {
    std::string content;
    for (int i = 0; i < kDenseEnemies; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float x = side * (3.0f + 0.25f * static_cast<float>(i / 2));
        const std::string id = i % 5 == 4 ? "1004" : "1001";
        if (!content.empty()) content += '#';
        content += id + "^0^" + std::to_string(x) + "*0*0^PlayerPosition^";
    }
    return ZombieGroup::ExplainZombieListContentStr(content, "dense fight");
}

// Milliseconds per frame of a level-1 run held at 80 live enemies. The hero wears its shield so the
// fight goes on; the enemies killed in a frame are replaced before the next, outside the timing.
double DenseFightOnce() {
    Engine engine;
    StartRun(engine, 1, 1);
    engine.RunFrames(kDenseWarmUpFrames, kFrame);
    GameObject* spawner = GameObject::Create("DenseFightSpawner");
    auto* group = spawner->AddComponent<ZombieGroup>();
    const std::vector<ZombieItemStru> wave = DenseWave();
    size_t next = 0;
    auto topUp = [&] {
        for (int guard = 0; LiveEnemies() < kDenseEnemies && guard < kDenseEnemies; ++guard) {
            group->CreatePrefab(wave[next]);
            next = (next + 1) % wave.size();
        }
    };
    Clock::duration spent{};
    int live = 0;
    for (int f = 0; f < kDenseTimedFrames; ++f) {
        if (GameData* data = GameData::Instance()) {
            data->IsProtectShield(true);
            data->curHp(data->maxHp);
        }
        topUp();
        live += LiveEnemies();
        const Clock::time_point t0 = Clock::now();
        engine.Frame(kFrame);
        spent += Clock::now() - t0;
    }
    if (std::getenv("DENSE_DEBUG")) std::printf("  kills %.0f spawned %zu of %zu\n", GameData::Instance()->curKillCount(), next, wave.size());
    HeroBot::enabled = false;
    const double avgLive = static_cast<double>(live) / kDenseTimedFrames;
    if (avgLive < kDenseEnemies - 0.5)
        std::printf("  (only %.1f enemies live on average: some could not be spawned)\n", avgLive);
    return Seconds(spent) * 1000.0 / kDenseTimedFrames;
}

// Simulated seconds per real second over seconds 60 to 180 of a bot run.
double SteadyStateOnce(int level) {
    Engine engine;
    StartRun(engine, level, 1);
    engine.RunFrames(kSteadyFrom, kFrame);
    const Clock::time_point t0 = Clock::now();
    engine.RunFrames(kSteadyTo - kSteadyFrom, kFrame);
    const double wall = Seconds(Clock::now() - t0);
    HeroBot::enabled = false;
    return (kSteadyTo - kSteadyFrom) * static_cast<double>(kFrame) / wall;
}

}  // namespace
}  // namespace hl

int main(int argc, char** argv) {
    using namespace hl;
    // Headless: no window and no sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::Init({}, true);
    // Optional: the number of repeats, and "dense", "sim" or one run ("level 2", "endless") only.
    int repeats = kRepeats;
    if (argc > 1) repeats = std::max(1, std::atoi(argv[1]));
    const std::string only = argc > 2 ? argv[2] : "";

    if (only != "sim") {
        std::vector<double> dense;
        for (int i = 0; i < repeats; ++i)
        {
            dense.push_back(DenseFightOnce());
            if (std::getenv("DENSE_DEBUG")) std::printf("  %.3f\n", dense.back());
        }
        std::printf("dense fight %d enemies: %.3f ms per frame (goal <= 0.5 ms)\n", kDenseEnemies,
                    Median(dense));
        std::fflush(stdout);
    }
    if (only == "dense") return 0;

    const struct {
        int level;
        const char* name;
    } runs[] = {{1, "level 1"}, {2, "level 2"}, {3, "level 3"}, {0, "endless"}};
    for (const auto& run : runs) {
        if (!only.empty() && only != "sim" && only != run.name) continue;
        std::vector<double> speed;
        for (int i = 0; i < repeats; ++i)
            speed.push_back(SteadyStateOnce(run.level));
        std::printf("sim %s: %.0f x real time (goal >= 2000x)\n", run.name, Median(speed));
        std::fflush(stdout);
    }
    std::filesystem::remove_all(RunFolder());
    return 0;
}
