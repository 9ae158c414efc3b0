#pragma once
// Starts the built game as a child process, for what only a whole process shows: exit codes, signals,
// the data folder's lock. Its stdout and stderr are kept in files of a temporary folder.
#include "support/TestSupport.h"

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace hl::test {

class GameProcess {
  public:
    struct Outcome {
        int exitCode = -1;  // -1 when killed by a signal
        std::string out;
        std::string err;
    };

    // `env` is added to (or, with an empty value, removed from) the test's own environment.
    explicit GameProcess(const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    void Signal(int signal);
    // Waits for the end; a game still running after a long guard is killed and reported as such.
    Outcome Wait();

    // Runs to the end.
    static Outcome Run(const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& env = {});

  private:
    pid_t pid_ = -1;
    TempDir io_;
};

// Waits (with a long guard) until the file exists; false when it never appears.
bool WaitForFile(const std::filesystem::path& path);
std::string ReadFile(const std::filesystem::path& path);

}  // namespace hl::test
