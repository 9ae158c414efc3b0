#pragma once
// The game's debug log: three levels (information, warning, error), written to stderr and to
// hordeline.log in the data folder. Tests can capture what was logged with Log::Capture.
#include <spdlog/spdlog.h>

#include <memory>
#include <string>
#include <vector>

namespace hl {

class Log {
  public:
    enum class Level { Info, Warning, Error };

    // Sets up the sinks; safe to call more than once (the file sink is replaced).
    static void Init(const std::string& logFilePath = {}, bool quietConsole = false);
    static void SetConsoleLevel(Level level);

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
    }
    static void Write(Level level, const std::string& message);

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
    static spdlog::logger& Logger();
};

}  // namespace hl
