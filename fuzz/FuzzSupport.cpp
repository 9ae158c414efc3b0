/*
 * Hands out temporary folders by name: the first request for a name creates the folder and stores
 * its path in a shared map, and later ones return the stored path. An exit hook walks the same map
 * and deletes the folders.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

namespace hl::fuzz {

namespace {
std::map<std::string, std::filesystem::path>& Dirs() {
    static auto* dirs = new std::map<std::string, std::filesystem::path>();  // outlives the atexit hook
    return *dirs;
}
void RemoveAll() {
    std::error_code ec;
    for (const auto& [name, dir] : Dirs())
        std::filesystem::remove_all(dir, ec);
}
}  // namespace

const std::filesystem::path& ScratchDir(const char* name) {
    auto& dirs = Dirs();
    auto it = dirs.find(name);
    if (it != dirs.end()) return it->second;
    // An empty map marks the first request, so later names don't register the hook again.
    if (dirs.empty()) std::atexit(RemoveAll);
    auto dir = std::filesystem::temp_directory_path() /
               ("hordeline-fuzz-" + std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dirs.emplace(name, dir).first->second;
}

}  // namespace hl::fuzz
