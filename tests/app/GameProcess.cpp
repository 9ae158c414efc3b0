/*
 * Spawns the game binary, then polls until it exits and hands back its exit code and text. The
 * constructor sets pid_; Signal and Wait act only while it is positive, and Wait resets it once
 * the child is reaped, so the destructor kills only a child that was never waited for.
 */
#include "app/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace hl::test {
namespace {
// Far beyond what any of these runs needs, even under the sanitizers; only a hang reaches it.
constexpr auto kGuard = std::chrono::seconds(120);
}  // namespace

GameProcess::GameProcess(const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env) {
    // argv holds bare pointers into these strings, so the list is filled before any pointer is
    // taken; a later insertion could reallocate it and leave them dangling. envStore and envp
    // follow the same order.
    std::vector<std::string> argStore{HL_GAME_BINARY};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStore;
    // With {"SDL_AUDIODRIVER", ""} the inherited entry is skipped here and the loop below adds
    // nothing, so the child sees the variable as unset, not as empty.
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        if (!env.count(name)) envStore.push_back(entry);
    }
    for (const auto& [name, value] : env)
        if (!value.empty()) envStore.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& e : envStore)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = (io_.path() / "stdout").string(), err = (io_.path() / "stderr").string();
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A failed spawn leaves pid_ unspecified, hence the explicit -1 that started() and Wait rely
    // on.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

void GameProcess::Signal(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

GameProcess::Outcome GameProcess::Wait() {
    Outcome outcome;
    if (pid_ <= 0) return outcome;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kGuard;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A reaped pid can be reused by the system, so it is forgotten here; a second Wait returns
    // exit code -1 and empty text.
    pid_ = -1;
    if (WIFEXITED(status)) outcome.exitCode = WEXITSTATUS(status);
    outcome.out = ReadFile(io_.path() / "stdout");
    outcome.err = ReadFile(io_.path() / "stderr");
    return outcome;
}

GameProcess::Outcome GameProcess::Run(const std::vector<std::string>& args,
                                      const std::map<std::string, std::string>& env) {
    GameProcess game(args, env);
    return game.Wait();
}

bool WaitForFile(const std::filesystem::path& path) {
    const auto deadline = std::chrono::steady_clock::now() + kGuard;
    std::error_code ec;
    // With an error_code a failed lookup counts as "not there yet" and is retried instead of
    // throwing.
    while (!std::filesystem::exists(path, ec)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace hl::test
