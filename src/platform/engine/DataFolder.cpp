/*
 * Holds the data folder's path for the whole process and settles it on first use, unless Set was
 * called earlier.
 */
#include "platform/engine/DataFolder.h"

#include "platform/engine/Log.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <cstdlib>

namespace hl {
namespace {
std::filesystem::path g_path;
}

void DataFolder::Set(const std::filesystem::path& dir) {
    g_path = dir;
    std::error_code ec;
    std::filesystem::create_directories(g_path, ec);
    // The path is kept even when the folder cannot be made.
    if (ec) Log::Error("cannot create the data folder {}: {}", g_path.string(), ec.message());
}

const std::filesystem::path& DataFolder::Path() {
    if (g_path.empty()) {
        // An empty variable counts as unset.
        if (const char* env = std::getenv("HORDELINE_DATA_DIR"); env && *env) {
            Set(env);
        } else if (char* pref = SDL_GetPrefPath("", "hordeline")) {
            Set(pref);
            // SDL allocated the string; Set has already copied it into g_path.
            SDL_free(pref);
        } else {
            Set(std::filesystem::current_path() / "hordeline-data");
        }
    }
    return g_path;
}

}  // namespace hl
