#pragma once
// The game's debug log: three levels (information, warning, error), written to stderr and to
// hordeline.log in the data folder. The file takes every line; the console only what its level lets
// through. Tests can capture what was logged with Log::Capture.
#include <spdlog/spdlog.h>

#include <memory>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace hl {

class Log {
  public:
    enum class Level { Info, Warning, Error };

    // Sets up the sinks; safe to call more than once (the file sink is replaced, the file truncated).
    // The console shows the lines at or above consoleLevel.
    static void Init(const std::string& logFilePath, Level consoleLevel);
    // The same with a console for errors only (quiet) or for everything.
    static void Init(const std::string& logFilePath = {}, bool quietConsole = false);
    static void SetConsoleLevel(Level level);
    // Keeps lines off the console (the file still takes them) until unmuted, at the level it had.
    static void MuteConsole(bool muted);
    // Keeps the log of the previous run: renames the file at logFilePath to logFilePath + ".1",
    // replacing an older one. False (with the reason in `why`) when an existing file could not be moved.
    static bool KeepPrevious(const std::string& logFilePath, std::string* why = nullptr);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        WriteFormatted(Level::Info, f, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        WriteFormatted(Level::Warning, f, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        WriteFormatted(Level::Error, f, std::forward<Args>(args)...);
    }
    static void Write(Level level, std::string_view message);

    // Counts of lines logged at each level since start-up (cheap health checks in reports).
    static int ErrorCount();
    static int WarningCount();

    // Records every line logged while it lives; for tests.
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        struct Line {
            Level level;
            std::string text;
        };
        const std::vector<Line>& Lines() const { return lines_; }
        bool Contains(Level level, const std::string& fragment) const;
        bool HasErrors() const;
        int Count(Level level) const;
        void Clear() { lines_.clear(); }

      private:
        friend class Log;
        std::vector<Line> lines_;
    };

  private:
    // Formats on the stack, so a line logged during play (a spawn, a road piece) costs no heap
    // allocation unless it is longer than the buffer.
    template <typename... Args>
    static void WriteFormatted(Level level, fmt::format_string<Args...> f, Args&&... args) {
        fmt::memory_buffer line;
        fmt::format_to(std::back_inserter(line), f, std::forward<Args>(args)...);
        Write(level, std::string_view(line.data(), line.size()));
    }
    static spdlog::logger& Logger();
};

}  // namespace hl
