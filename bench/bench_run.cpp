// Cost of a played frame: the game scene on the shipped content with the built-in player driving the
// hero, run headless without drawing. Prints, beside their goals:
//   - heap allocations per frame over seconds 60-180 of levels 1, 2, 3 and the endless mode (a counting
//     operator new; this program is never built with sanitizers),
//   - headless simulation speed over the same stretch, as a multiple of real time,
//   - launch time of the game to the end of its first headless frame (median of several starts),
//   - and, through Google Benchmark, the time per played frame over three minutes of game time.
//
//   bench_run                 everything
//   bench_run --short         only the allocation figures (a few seconds; CI prints them)
//   bench_run --trace-allocs  the allocation figures, then the call stacks that allocated in measured
//                             frames, as addresses inside this program (feed them to addr2line -f -C -e)
//   --weapon ID               with --short or --trace-allocs: the hero carries that gun (201, 301, ...)
//   --outcomes                also prints how each run ended (kills, score, coins, distance), to check
//                             that a change meant for speed left play alone
// Other arguments go to Google Benchmark.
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
#include "progress/PlayerData.h"
#include "streaming/CreateSectionManager.h"

#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

// Where the linker starts this program (GNU ld and gold define it); trace offsets are from here.
extern "C" char __executable_start;

// ---- Counting allocator -------------------------------------------------------------------------------
#include "CountingAllocator.h"

namespace {

// Tracing: while on, each allocation's call stack is tallied (the tally itself uses malloc, never new).
constexpr int kTraceDepth = 10;
struct Trace {
    std::array<void*, kTraceDepth> frames{};
    int depth = 0;
    long long count = 0;
};
bool g_traceWanted = false;  // --trace-allocs
bool g_inTrace = false;
Trace* g_traces = nullptr;
int g_traceCount = 0;
int g_traceCapacity = 0;

void RecordTrace() {
    if (g_inTrace) return;
    g_inTrace = true;
    void* frames[kTraceDepth + 2];
    int n = backtrace(frames, kTraceDepth + 2) - 2;  // leave out this function and operator new
    if (n > 0) {
        void** f = frames + 2;
        int i = 0;
        for (; i < g_traceCount; ++i) {
            if (g_traces[i].depth == n && std::memcmp(g_traces[i].frames.data(), f, sizeof(void*) * n) == 0)
                break;
        }
        if (i == g_traceCount) {
            if (g_traceCount == g_traceCapacity) {
                g_traceCapacity = g_traceCapacity ? g_traceCapacity * 2 : 256;
                g_traces = static_cast<Trace*>(std::realloc(g_traces, sizeof(Trace) * g_traceCapacity));
            }
            g_traces[i] = Trace{};
            std::memcpy(g_traces[i].frames.data(), f, sizeof(void*) * n);
            g_traces[i].depth = n;
            ++g_traceCount;
        }
        ++g_traces[i].count;
    }
    g_inTrace = false;
}

}  // namespace

namespace hl {
namespace {

int g_weapon = 0;  // 0: the save's own guns
bool g_outcomes = false;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerRun = 180 * 60;
// Steady state: the first minute builds the pools and parses the tables the run needs.
constexpr int kSteadyFrom = 60 * 60;
constexpr int kSteadyTo = 180 * 60;

std::string LevelName(int level) {
    return level == 0 ? "endless" : "level " + std::to_string(level);
}

std::filesystem::path RunFolder(int level) {
    return std::filesystem::temp_directory_path() /
           ("hordeline-bench-run-" + std::to_string(getpid()) + "-" + std::to_string(level));
}

// Starts a fresh run of `level` (0 is the endless mode) in `engine`, with a fresh save and log in its own
// folder, as `hordeline --scene game --bot` does.
void StartRun(Engine& engine, int level) {
    // The game keeps a log file of everything; lines written to it cost what they cost in a real run.
    bench::PrepareRun(RunFolder(level), 1, level, true);
    Scenes::RegisterAll(engine);
    if (g_weapon) {
        PlayerData::Instance().UpdateWeaponState(g_weapon);
        PlayerData::Instance().SetEquipWeaponState({g_weapon});
        PlayerData::Instance().SetSelectWeapon(g_weapon);
    }
    HeroBot::enabled = true;
    engine.LoadSceneNow(Scenes::kGame);
    // Minutes of one level's play: its first mission must not end the run (and leave for the menus).
    for (int i = 0; level > 0 && i < 60 && !bench::KeepLevelGoing(); ++i)
        engine.Frame(kFrame);
}

void EndRun(int level) {
    HeroBot::enabled = false;
    Log::Init({}, true);
    std::filesystem::remove_all(RunFolder(level));
}

// One frame as the game's own loop plays it headless.
void PlayFrame(Engine& engine) {
    engine.Frame(kFrame);
    PlayerPrefs::SaveIfDirty();
}

struct SteadyFigures {
    double seconds = 0.0;  // wall time of the steady frames
    long long allocations = 0;
    int framesAllocating = 0;
    long long maxInFrame = 0;
    int frames = 0;
};

SteadyFigures PlaySteadyStretch(int level) {
    using Clock = std::chrono::steady_clock;
    SteadyFigures f;
    Engine engine;
    StartRun(engine, level);
    for (int i = 0; i < kSteadyFrom; ++i)
        PlayFrame(engine);
    g_onAllocation = g_traceWanted ? RecordTrace : nullptr;
    auto start = Clock::now();
    for (int i = kSteadyFrom; i < kSteadyTo; ++i) {
        long long before = g_allocations.load(std::memory_order_relaxed);
        PlayFrame(engine);
        long long made = g_allocations.load(std::memory_order_relaxed) - before;
        f.allocations += made;
        f.framesAllocating += made > 0;
        f.maxInFrame = std::max(f.maxInFrame, made);
    }
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    g_onAllocation = nullptr;
    f.frames = kSteadyTo - kSteadyFrom;
    if (g_outcomes) {
        if (GameData* data = GameData::Instance())
            std::printf("outcome %s: kills %d, score %d, coins %d, distance %.1f\n", LevelName(level).c_str(),
                        static_cast<int>(data->curKillCount()), static_cast<int>(data->curScore()),
                        data->curCoin(), static_cast<double>(data->curDistance()));
    }
    EndRun(level);
    return f;
}

void PrintAllocations(int level, const SteadyFigures& f) {
    std::printf("allocs %s: %.3f per frame, %.1f %% of frames, max %lld (goal 0)\n", LevelName(level).c_str(),
                static_cast<double>(f.allocations) / f.frames, 100.0 * f.framesAllocating / f.frames,
                f.maxInFrame);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The game program sits beside this one in the build folder.
std::filesystem::path GameProgram() {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("hordeline") : self.parent_path() / "hordeline";
}

// Wall time of `hordeline --headless --frames 1` in a fresh data folder, in milliseconds; < 0 on failure.
double TimeLaunch(const std::filesystem::path& program) {
    const std::filesystem::path dir = RunFolder(-1);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string prog = program.string(), folder = dir.string();
    std::vector<char*> argv = {prog.data(),
                               const_cast<char*>("--headless"),
                               const_cast<char*>("--frames"),
                               const_cast<char*>("1"),
                               const_cast<char*>("--data-dir"),
                               folder.data(),
                               nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv.data(), environ);
    int status = 0;
    if (rc == 0) waitpid(pid, &status, 0);
    auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    std::filesystem::remove_all(dir);
    if (rc != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

void PrintLaunch() {
    const std::filesystem::path program = GameProgram();
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        double ms = TimeLaunch(program);
        if (ms < 0.0) {
            std::printf("launch to first frame: failed to run %s (goal <= 150 ms)\n", program.c_str());
            return;
        }
        times.push_back(ms);
    }
    std::printf("launch to first frame: %.0f ms (goal <= 150 ms)\n", Median(times));
}

void PrintTraces() {
    std::sort(g_traces, g_traces + g_traceCount,
              [](const Trace& a, const Trace& b) { return a.count > b.count; });
    const auto base = reinterpret_cast<std::uintptr_t>(&__executable_start);
    std::printf("allocating call stacks in measured frames (offsets in %s):\n",
                GameProgram().parent_path().c_str());
    for (int i = 0; i < g_traceCount; ++i) {
        std::printf("%lld:", g_traces[i].count);
        for (int k = 0; k < g_traces[i].depth; ++k)
            std::printf(" 0x%lx", static_cast<unsigned long>(
                                      reinterpret_cast<std::uintptr_t>(g_traces[i].frames[k]) - base - 1));
        std::printf("\n");
    }
    g_traceCount = 0;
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
        PlayFrame(engine);
    if (CreateSectionManager* sections = CreateSectionManager::Instance())
        state.counters["live_enemies"] = static_cast<double>(sections->zombieList.size());
    if (GameData* data = GameData::Instance()) state.counters["kills"] = data->curKillCount();
    state.counters["objects"] = engine.objectCount();
    EndRun(level);
}
BENCHMARK(BM_PlayedFrame)->Arg(1)->Arg(3)->Arg(0)->Iterations(kFramesPerRun)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hl

int main(int argc, char** argv) {
    // Headless: no window and no sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    hl::Log::Init({}, true);
    bool shortRun = false, trace = false;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0)
            shortRun = true;
        else if (std::strcmp(argv[i], "--trace-allocs") == 0)
            trace = shortRun = true;
        else if (std::strcmp(argv[i], "--outcomes") == 0)
            hl::g_outcomes = true;
        else if (std::strcmp(argv[i], "--weapon") == 0 && i + 1 < argc)
            hl::g_weapon = std::atoi(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    if (!shortRun) {
        benchmark::Initialize(&restCount, rest.data());
        if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 1;
    }

    // Allocations first, in the same order as --short, so both print the same figures: what a run
    // allocates can depend on what the process has already loaded.
    const int allocLevels[] = {1, 3, 0};
    g_traceWanted = trace;
    for (int level : allocLevels) {
        hl::PrintAllocations(level, hl::PlaySteadyStretch(level));
        if (trace) hl::PrintTraces();
    }
    std::fflush(stdout);
    if (shortRun) return 0;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Speed over the same stretch on every level the bot is timed on: the median of five plays.
    const int speedLevels[] = {1, 2, 3, 0};
    for (int level : speedLevels) {
        std::vector<double> speeds;
        for (int i = 0; i < 5; ++i) {
            hl::SteadyFigures f = hl::PlaySteadyStretch(level);
            speeds.push_back(f.frames * static_cast<double>(hl::kFrame) / f.seconds);
        }
        std::printf("sim speed %s: %.0fx real time (goal >= 2000x)\n", hl::LevelName(level).c_str(),
                    hl::Median(speeds));
    }
    hl::PrintLaunch();
    return 0;
}
