#pragma once
// Read-only game content under the assets folder. "Data/SectionData" finds assets/Data/SectionData.*
// whatever its extension. A missing resource is a logged error and an empty result, never a crash.
#include <filesystem>
#include <string>
#include <vector>

namespace hl {

class Resources {
  public:
    // The assets folder: --assets, else HORDELINE_ASSETS, else "assets" beside the executable or in the
    // working directory, else the source tree's.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();

    static bool Exists(const std::string& rel);
    // The file for a resource path; empty when missing (no error logged).
    static std::filesystem::path FullPath(const std::string& rel);
    // The text of a resource; "" and a logged error when missing.
    static std::string LoadText(const std::string& rel);
    // Files of a folder with the given extension (".json"), sorted by name.
    static std::vector<std::filesystem::path> List(const std::string& folder, const std::string& extension);
};

}  // namespace hl
