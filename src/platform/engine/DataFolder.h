#pragma once
// The persistent data folder: the save file, preferences, settings, the log and screenshots.
// SDL's preference path for "hordeline" unless --data-dir or HORDELINE_DATA_DIR says otherwise.
#include <filesystem>

namespace hl {

class DataFolder {
  public:
    static const std::filesystem::path& Path();  // created on first use
    static void Set(const std::filesystem::path& dir);
    static std::filesystem::path File(const std::string& name) { return Path() / name; }
};

}  // namespace hl
