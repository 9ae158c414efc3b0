#pragma once
// Files that must not be lost (the save file, preferences, settings). Writes go to a temporary file
// beside the target, are flushed to disk and renamed over it; the previous good copy stays as
// "<name>.bak". A file that fails to load is set aside (never overwritten) and the backup is tried.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace hl {

class SafeFile {
  public:
    static bool Write(const std::filesystem::path& path, const std::string& contents);

    enum class Source { Primary, Backup, None };
    struct Loaded {
        std::string contents;
        Source source = Source::None;
        std::filesystem::path setAside;  // where an unreadable primary was moved, if it was
    };
    // Reads `path`; when it is missing or `valid` rejects it, tries "<path>.bak". An unreadable primary is
    // renamed to "<path>.broken-<n>" first so the next save cannot destroy it.
    static Loaded Load(const std::filesystem::path& path,
                       const std::function<bool(const std::string&)>& valid = nullptr);

    static std::optional<std::string> ReadAll(const std::filesystem::path& path);
    static std::filesystem::path BackupPath(const std::filesystem::path& path);
};

}  // namespace hl
