/*
 * Scope guards whose destructors restore the screen size or delete a folder, plus the shared call
 * log and helpers for problem lists.
 */
#include "support/TestSupport.h"

#include "platform/render/Camera.h"

#include <random>

namespace hl::test {

std::vector<std::string>& Recorder::Calls() {
    // One list for all recorders, so calls from different components keep their relative order;
    // entries stay until a caller clears them.
    static std::vector<std::string> calls;
    return calls;
}

ScopedScreenSize::ScopedScreenSize() : size_(Camera::screenSize()) {}

ScopedScreenSize::~ScopedScreenSize() {
    Camera::SetScreenSize(size_);
}

TempDir::TempDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("hordeline-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With `ec`, a failed removal doesn't throw; an exception leaving this destructor would end
    // the test program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// The last line gets a newline too: {"a", "b"} gives "a\nb\n".
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

bool Mentions(const std::vector<std::string>& problems, const std::string& fragment) {
    for (const std::string& p : problems) {
        if (p.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace hl::test
