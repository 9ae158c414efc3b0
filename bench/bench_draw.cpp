// Cost of drawing one frame: a busy endless run (the built-in player driving the hero, about twenty live
// enemies) drawn offscreen at 1280 x 720 by the software renderer, the same path a headless screenshot
// and a window without an accelerated renderer take. The run is played until it is busy, then every
// frame is simulated untimed and drawn timed. Prints the per-frame draw time at the median and the 99th
// percentile beside what a 120 Hz screen leaves for drawing.
#include "BenchRun.h"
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
#include "platform/render/Display.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteCache.h"
#include "progress/PlayerData.h"
#include "streaming/CreateSectionManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace hl {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The endless waves fill the enemy cap (20) after about nine minutes; the hero is kept at full health so
// the run gets there.
constexpr int kBusyAfterFrames = 540 * 60;
constexpr int kDrawnFrames = 1800;
constexpr double kGoalP50Ms = 4.0;
constexpr double kGoalP99Ms = 8.3;

std::filesystem::path RunFolder() {
    return std::filesystem::temp_directory_path() / "hordeline-bench-draw";
}

void StartEndlessRun(Engine& engine) {
    bench::PrepareRun(RunFolder(), 1, 0);
    Scenes::RegisterAll(engine);
    HeroBot::enabled = true;
    engine.LoadSceneNow(Scenes::kGame);
}

int LiveEnemies() {
    CreateSectionManager* sections = CreateSectionManager::Instance();
    return sections ? static_cast<int>(sections->zombieList.size()) : 0;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void KeepHeroAlive() {
    if (GameData* data = GameData::Instance()) data->curHp(data->maxHp);
}

void BM_DrawFrame(benchmark::State& state) {
    Display display(DisplayConfig{.headless = true, .size = {1280, 720}});
    if (!display.ok()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    Renderer renderer;
    Engine engine;
    StartEndlessRun(engine);
    // Play until busy, drawing the last stretch so the art of what is on screen is rasterised.
    for (int i = 0; i < kBusyAfterFrames; ++i) {
        engine.Frame(kFrame);
        KeepHeroAlive();
        if (i >= kBusyAfterFrames - 120) renderer.Render(display);
    }

    std::fprintf(stderr, "busy after %d frames (%d live enemies); drawing\n", kBusyAfterFrames, LiveEnemies());
    std::vector<double> ms;
    ms.reserve(kDrawnFrames);
    long long enemies = 0, triangles = 0, copies = 0, drawn = 0;
    const int rastersBefore = display.sprites().rasterCount();
    for (auto _ : state) {
        engine.Frame(kFrame);
        KeepHeroAlive();
        auto start = std::chrono::steady_clock::now();
        renderer.Render(display);
        display.context().Flush();
        std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        ms.push_back(spent.count() * 1000.0);
        enemies += LiveEnemies();
        triangles += display.context().trianglesIssued();
        copies += display.context().copiesIssued();
        drawn += renderer.drawnLastFrame();
    }
    const double frames = static_cast<double>(std::max<size_t>(ms.size(), 1));
    state.counters["live_enemies"] = static_cast<double>(enemies) / frames;
    state.counters["components"] = static_cast<double>(drawn) / frames;
    state.counters["triangles"] = static_cast<double>(triangles) / frames;
    state.counters["copies"] = static_cast<double>(copies) / frames;
    state.counters["rasters"] = display.sprites().rasterCount() - rastersBefore;
    const double p50 = Percentile(ms, 0.50), p99 = Percentile(ms, 0.99);
    state.counters["p50_ms"] = p50;
    state.counters["p99_ms"] = p99;
    std::printf("draw 1280x720 endless: p50 %.2f ms (goal <= %g ms), p99 %.2f ms (goal <= %g ms)\n", p50,
                kGoalP50Ms, p99, kGoalP99Ms);
    // A picture of the last drawn frame, for comparing how it looks across changes to the drawing.
    if (const char* shot = std::getenv("HORDELINE_BENCH_SCREENSHOT")) display.SavePng(shot);
    HeroBot::enabled = false;
    std::filesystem::remove_all(RunFolder());
}
BENCHMARK(BM_DrawFrame)->Iterations(kDrawnFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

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
