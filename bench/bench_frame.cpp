// Frame cost of the engine layer: an empty frame, and a frame with 1,000 objects updating, 1,000
// waiting routines and 1,000 running tweens. Also counts heap allocations per steady-state frame with
// a counting operator new (this program is never built with sanitizers).
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "CountingAllocator.h"

namespace hl {
namespace {

struct Spinner : Component {
    float angle = 0.0f;
    void Update() override {
        angle += 0.01f;
        transform()->SetLocalPosition({angle, 0.0f, 0.0f});
    }
};

struct Sleeper : Component {
    Routine Loop() {
        while (true)
            co_await Wait(0.5f);
    }
    void Start() override { StartRoutine(Loop()); }
};

void BuildBusyScene() {
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = GameObject::Create("busy");
        go->AddComponent<Spinner>();
        go->AddComponent<Sleeper>();
        Tweens::LocalMoveY(go->transform(), 3.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
    }
}

constexpr float kFrame = 1.0f / 60.0f;

void BM_EmptyFrame(benchmark::State& state) {
    Engine engine;
    engine.RunFrames(10, kFrame);
    for (auto _ : state)
        engine.Frame(kFrame);
}
BENCHMARK(BM_EmptyFrame);

void BM_BusyFrame(benchmark::State& state) {
    Engine engine;
    BuildBusyScene();
    engine.RunFrames(120, kFrame);
    long long before = g_allocations.load();
    for (auto _ : state)
        engine.Frame(kFrame);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BusyFrame);

}  // namespace
}  // namespace hl

int main(int argc, char** argv) {
    hl::Log::Init({}, true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
