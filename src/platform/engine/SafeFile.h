#pragma once
// Files that must not be lost (the save file, preferences, settings). Writes go to a temporary file
// beside the target, are flushed to disk and renamed over it; the previous good copy stays as
// "<name>.bak". A file that fails to load is set aside (never overwritten) and the backup is tried.
// A file the game may not open (its permissions) is not damaged: it is left where it is, untouched.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace hl {

class SafeFile {
  public:
    // A failure is logged once per file and kind of failure (the step and the system's reason), so a
    // folder that stays unwritable does not fill the log; the next good write says so and re-arms it.
    static bool Write(const std::filesystem::path& path, const std::string& contents);

    enum class Source { Primary, Backup, None };
    struct Loaded {
        std::string contents;
        Source source = Source::None;
        std::filesystem::path setAside;  // where an unreadable primary was moved, if it was
        // The primary exists but may not be opened (permission denied): nothing was read, set aside or
        // tried, and the owner must not write over it. `deniedReason` is the system's message.
        bool denied = false;
        std::string deniedReason;
    };
    // Reads `path`; when it is missing or `valid` rejects it, tries "<path>.bak". An unreadable primary is
    // renamed to "<path>.broken-<n>" first so the next save cannot destroy it. Temporary files left by a
    // save that was killed are removed first.
    static Loaded Load(const std::filesystem::path& path,
                       const std::function<bool(const std::string&)>& valid = nullptr);

    // The whole file; nothing when it cannot be opened or read, with the errno in `error` when given.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path, int* error = nullptr);
    static std::filesystem::path BackupPath(const std::filesystem::path& path);
    // Moves `path` to the first free "<path>.broken-<n>"; the new name, or empty when it could not move.
    static std::filesystem::path SetAside(const std::filesystem::path& path);
    // Removes the temporary files a killed Write of `path` can leave behind (they never hold the only
    // good copy: the target is replaced only by a complete, flushed file).
    static void RemoveLeftovers(const std::filesystem::path& path);
    // Whether an errno means the file is there but ours to read only with other permissions.
    static bool IsAccessDenied(int error);
};

}  // namespace hl
