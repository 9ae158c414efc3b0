#pragma once
// Files of the persistent data folder, by name relative to its root. Writes are crash-safe (a temporary
// file, flushed and renamed over the target; the previous copy kept as "<name>.bak").
#include <filesystem>
#include <optional>
#include <string>

namespace hl {

class FileTool {
  public:
    // The data folder followed by "/".
    static std::string RootPath();
    static std::filesystem::path FullPath(const std::string& fileName);

    static bool IsFileExists(const std::string& fileName);
    // The first line of the file (without its line break), or nothing when it cannot be opened or read
    // (the reason is logged).
    static std::optional<std::string> ReadFile(const std::string& fileName);
    // Writes `info` and a line break as the whole file. A process that dies while writing leaves the
    // previous file in place. Returns false (and logs) when the file could not be written.
    static bool createORwriteFile(const std::string& fileName, const std::string& info);

    // The first line of a text: up to the first LF, a CR before it dropped.
    static std::string FirstLine(const std::string& text);
};

}  // namespace hl
