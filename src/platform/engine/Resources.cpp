/*
 * Turns resource names into files under a single root folder and reads or lists them. The root is
 * found on first use and cached in g_root. LoadText and Exists both go through FullPath, which
 * tries the exact path and then the stem. Directory results are sorted because the iteration order
 * is unspecified.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Log.h"
#include "platform/engine/SafeFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace hl {
namespace fs = std::filesystem;
namespace {
fs::path g_root;

fs::path ExecutableDir() {
    char buf[4096];
    // readlink adds no terminator, so one byte of buf is kept for it.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return {};
    buf[n] = '\0';
    return fs::path(buf).parent_path();
}

bool IsAssets(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p / "Templates", ec) || fs::is_directory(p / "Data", ec);
}
}  // namespace

void Resources::SetRoot(const fs::path& root) {
    g_root = root;
}

const fs::path& Resources::Root() {
    // The search runs once; SetRoot with an empty path makes the next call search again.
    if (!g_root.empty()) return g_root;
    std::vector<fs::path> candidates;
    if (const char* env = std::getenv("HORDELINE_ASSETS"); env && *env) candidates.emplace_back(env);
    fs::path exe = ExecutableDir();
    if (!exe.empty()) {
        candidates.push_back(exe / "assets");
        // exe is already a folder, so this is the one above: /opt/game/bin gives /opt/game/assets.
        candidates.push_back(exe.parent_path() / "assets");
    }
    candidates.push_back(fs::current_path() / "assets");
    candidates.emplace_back(HL_SOURCE_ASSETS);
    for (auto& c : candidates) {
        if (IsAssets(c)) {
            g_root = c;
            return g_root;
        }
    }
    // Nothing qualified, so the source folder is kept unchecked and the search is not repeated.
    g_root = HL_SOURCE_ASSETS;
    return g_root;
}

fs::path Resources::FullPath(const std::string& rel) {
    std::error_code ec;
    fs::path p = Root() / rel;
    if (fs::is_regular_file(p, ec)) return p;
    if (p.has_extension() && fs::is_regular_file(p, ec)) return p;
    // Without an extension: the first file of that stem, by name.
    fs::path dir = p.parent_path();
    // The whole file name is compared, so Wave.v2 finds Wave.v2.json. With Wave.bin and Wave.json
    // present, Wave gives Wave.bin.
    std::string stem = p.filename().string();
    if (!fs::is_directory(dir, ec)) return {};
    std::vector<fs::path> hits;
    for (auto& e : fs::directory_iterator(dir, ec)) {
        if (e.is_regular_file() && e.path().stem().string() == stem) hits.push_back(e.path());
    }
    if (hits.empty()) return {};
    std::sort(hits.begin(), hits.end());
    return hits.front();
}

bool Resources::Exists(const std::string& rel) {
    return !FullPath(rel).empty();
}

std::string Resources::LoadText(const std::string& rel) {
    fs::path p = FullPath(rel);
    if (p.empty()) {
        Log::Error("resource '{}' not found under {}", rel, Root().string());
        return {};
    }
    auto text = SafeFile::ReadAll(p);
    if (!text) {
        Log::Error("resource '{}' could not be read ({})", rel, p.string());
        return {};
    }
    return *text;
}

std::vector<fs::path> Resources::List(const std::string& folder, const std::string& extension) {
    std::vector<fs::path> out;
    std::error_code ec;
    fs::path dir = Root() / folder;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto& e : fs::directory_iterator(dir, ec)) {
        // The extension is compared with its dot and in exact case; subfolders are not entered.
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace hl
