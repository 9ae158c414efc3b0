/*
 * Sends each line to the live captures, the console and, if one was opened, the log file. Info,
 * Warning and Error format their text and end in Write, which counts the line, copies it to the
 * captures and passes it to one shared logger. That logger is built by Init, or on first use with
 * a console alone, so logging works before any set-up.
 */
#include "platform/engine/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <filesystem>

namespace hl {
namespace {

std::shared_ptr<spdlog::logger> g_logger;
std::shared_ptr<spdlog::sinks::sink> g_console;
// Kept apart from the sink's own level, which muting overwrites, so that unmuting can restore it.
spdlog::level::level_enum g_consoleLevel = spdlog::level::info;
std::vector<Log::Capture*> g_captures;
int g_errors = 0;
int g_warnings = 0;

spdlog::level::level_enum ToSpd(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return spdlog::level::info;
        case Log::Level::Warning:
            return spdlog::level::warn;
        case Log::Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

spdlog::logger& Log::Logger() {
    if (!g_logger) Init();
    return *g_logger;
}

void Log::Init(const std::string& logFilePath, bool quietConsole) {
    Init(logFilePath, quietConsole ? Level::Error : Level::Info);
}

void Log::Init(const std::string& logFilePath, Level consoleLevel) {
    g_console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    g_consoleLevel = ToSpd(consoleLevel);
    g_console->set_level(g_consoleLevel);
    std::vector<spdlog::sink_ptr> sinks{g_console};
    if (!logFilePath.empty()) {
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFilePath, true));
        } catch (const std::exception& e) {
            // Goes straight to stderr because the new logger does not exist yet; set-up then
            // carries on with the console alone.
            fmt::print(stderr, "cannot open log file {}: {}\n", logFilePath, e.what());
        }
    }
    g_logger = std::make_shared<spdlog::logger>("hordeline", sinks.begin(), sinks.end());
    // Lets all three levels through; the console filters on its own sink level, so a quiet console
    // does not thin out the file.
    g_logger->set_level(spdlog::level::info);
    g_logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    g_logger->flush_on(spdlog::level::warn);
}

// Has to run before Init, which truncates the file. With no file there is nothing to keep, and
// that counts as success.
bool Log::KeepPrevious(const std::string& logFilePath, std::string* why) {
    std::error_code ec;
    const std::filesystem::path path(logFilePath);
    if (!std::filesystem::exists(path, ec)) return true;
    std::filesystem::rename(path, std::filesystem::path(logFilePath + ".1"), ec);
    if (ec && why) *why = ec.message();
    return !ec;
}

void Log::SetConsoleLevel(Level level) {
    // Called for its side effect: it makes sure g_console exists before it is used.
    Logger();
    g_consoleLevel = ToSpd(level);
    g_console->set_level(g_consoleLevel);
}

void Log::MuteConsole(bool muted) {
    Logger();
    g_console->set_level(muted ? spdlog::level::off : g_consoleLevel);
}

void Log::Write(Level level, std::string_view message) {
    if (level == Level::Error) ++g_errors;
    if (level == Level::Warning) ++g_warnings;
    for (Capture* c : g_captures)
        c->lines_.push_back({level, std::string(message)});
    Logger().log(ToSpd(level), spdlog::string_view_t(message.data(), message.size()));
}

int Log::ErrorCount() {
    return g_errors;
}
int Log::WarningCount() {
    return g_warnings;
}

Log::Capture::Capture() {
    g_captures.push_back(this);
}
Log::Capture::~Capture() {
    // Write follows these raw pointers, so a capture must leave the list before it dies.
    std::erase(g_captures, this);
}

bool Log::Capture::Contains(Level level, const std::string& fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

bool Log::Capture::HasErrors() const {
    return Count(Level::Error) > 0;
}

int Log::Capture::Count(Level level) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace hl
