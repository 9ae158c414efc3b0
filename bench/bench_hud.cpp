// Cost of the in-run HUD in a frame: the game scene with the HUD up while its counters count and its
// three countdowns run, against the same frames with the HUD hidden, each frame drawn offscreen at
// 1280 x 720 (range 1) or not drawn (range 0). Prints the time and the heap allocations per frame; the
// difference is the HUD's share (its counters rewrite their text only when the number shown changes, and that
// allocates nothing).
#include "BenchRun.h"
#include "app/ComponentTypes.h"
#include "app/HeroBot.h"
#include "app/Scenes.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "progress/PlayerData.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "CountingAllocator.h"

namespace hl {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 240;  // within the shortest countdown (5 s)

void BM_HudFrame(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    const bool draw = state.range(1) != 0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hordeline-bench-hud";
    bench::PrepareRun(dir, 1, -1);
    HeroBot::enabled = false;
    DisplayConfig dc;
    dc.headless = true;
    dc.size = {1280, 720};
    Display display(dc);
    Renderer renderer;
    {
        Engine engine;
        Scenes::RegisterAll(engine);
        PlayerData::Instance().SetSelectedLevel(1);
        engine.LoadSceneNow(Scenes::kGame);
        engine.RunFrames(30, kFrame);
        GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
        GameData* data = GameData::Instance();
        if (!hud || !data) {
            state.SkipWithError("no HUD in the game scene");
            return;
        }
        hud->StartProtectShield();
        hud->StartBulletTime();
        data->curMp(data->maxMp);  // the violent state: the shield gives way, its countdown runs
        hud->StartProtectShield();
        if (!shown) hud->gameObject()->SetActive(false);
        engine.RunFrames(10, kFrame);
        int frame = 0;
        const long long before = g_allocations.load();
        for (auto _ : state) {
            data->curScore(data->curScore() + 7.0f);
            if (frame % 30 == 0) data->curCoin(data->curCoin() + 25);
            engine.Frame(kFrame);
            if (draw) renderer.Render(display);
            ++frame;
        }
        state.counters["allocs_per_frame"] = benchmark::Counter(
            static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
    }
    GlobalConst::ResetForTests();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HudFrame)
    ->ArgNames({"hud_shown", "drawn"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hl

BENCHMARK_MAIN();
