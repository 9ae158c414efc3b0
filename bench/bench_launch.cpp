// Launch to the end of the first frame: the game started as a player's launch would be (the program
// beside this one, `--headless --frames 1`, a data folder of its own), timed from start to exit, the
// median of several runs. Three launches: headless (SDL's dummy audio driver: sounds are counted, not
// made), and with sound on (SDL's disk driver writing to /dev/null) first with an empty sound cache,
// then with the cache filled by an earlier, longer run. Pin it to one core to compare figures:
// `taskset -c 3 build/bench_launch`.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

constexpr int kRuns = 7;
constexpr double kGoalMs = 150.0;

fs::path Game() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return (ec ? fs::current_path() : self.parent_path()) / "hordeline";
}

// Wall milliseconds of one run, or a negative number when the game failed.
double RunOnce(const fs::path& dataDir, bool sound, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {Game().string(), "--headless", "--data-dir", dataDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string s = *e;
        if (s.rfind("SDL_AUDIODRIVER=", 0) != 0 && s.rfind("SDL_DISKAUDIOFILE=", 0) != 0) env.push_back(s);
    }
    if (sound) {
        env.emplace_back("SDL_AUDIODRIVER=disk");
        env.emplace_back("SDL_DISKAUDIOFILE=/dev/null");
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return -1.0;
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Median of kRuns launches; `fresh` empties the data folder before each one.
double Median(const fs::path& dataDir, bool sound, bool fresh) {
    std::vector<double> ms;
    for (int i = 0; i < kRuns; ++i) {
        if (fresh) fs::remove_all(dataDir);
        double t = RunOnce(dataDir, sound, {"--frames", "1"});
        if (t < 0) return -1.0;
        ms.push_back(t);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void Print(const char* name, double ms) {
    if (ms < 0) {
        std::printf("%s: failed (the game did not run)\n", name);
        return;
    }
    std::printf("%s: %.0f ms (goal <= %.0f ms)\n", name, ms, kGoalMs);
}

}  // namespace

int main() {
    if (!fs::exists(Game())) {
        std::fprintf(stderr, "bench_launch: no game at %s\n", Game().c_str());
        return 1;
    }
    const fs::path dir = fs::temp_directory_path() / ("hordeline-bench-launch-" + std::to_string(getpid()));
    // An untimed launch first, so that the program and its libraries are in the page cache.
    RunOnce(dir, false, {"--frames", "1"});

    Print("launch to first frame, headless", Median(dir, false, true));
    Print("launch to first frame, sound on, cold sound cache", Median(dir, true, true));
    // Two seconds at a 60 Hz pace: time for the background renders to fill the cache.
    fs::remove_all(dir);
    RunOnce(dir, true, {"--seconds", "2"});
    Print("launch to first frame, sound on, warm sound cache", Median(dir, true, false));
    fs::remove_all(dir);
    return 0;
}
