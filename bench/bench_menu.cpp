// Cost of a menu-scene frame once the scene has settled: the modules built, the background's movers,
// clouds, balloons, glowing windows (the host's pulsing effects switched on) and the ticker running. Each frame is either left undrawn (range 0) or
// drawn offscreen at 1280 x 720 (range 1). Prints the time and the heap allocations per frame; the
// movers and effects allocate nothing per frame (the ticker builds a line text only when a line wraps).
#include "BenchRun.h"
#include "app/Scenes.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/Engine.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "CountingAllocator.h"

namespace hl {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 1800;

void BM_MenuFrame(benchmark::State& state) {
    const bool draw = state.range(0) != 0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "hordeline-bench-menu";
    bench::PrepareRun(dir, 1, -1);
    {
        std::ofstream settings(dir / "host-settings.json");
        settings << "{\"PlayBreathingEffectState\": true}\n";
    }
    DisplayConfig dc;
    dc.headless = true;
    dc.size = {1280, 720};
    Display display(dc);
    Renderer renderer;
    {
        Engine engine;
        Scenes::RegisterAll(engine);
        engine.LoadSceneNow(Scenes::kMenu);
        engine.RunFrames(240, kFrame);  // every module built, the loading page gone
        if (draw) renderer.Render(display);
        const long long before = g_allocations.load();
        for (auto _ : state) {
            engine.Frame(kFrame);
            if (draw) renderer.Render(display);
        }
        state.counters["allocs_per_frame"] = benchmark::Counter(
            static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
    }
    GlobalConst::ResetForTests();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MenuFrame)->ArgNames({"drawn"})->Arg(0)->Arg(1)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hl

BENCHMARK_MAIN();
