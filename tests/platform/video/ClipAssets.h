#pragma once
// A throw-away assets folder holding one story clip ("Video/clip") of two panels and a caption, made
// as long as a test needs; it is the resource root while it lives.
#include "platform/engine/Resources.h"
#include "support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace hl::test {

class ClipAssets {
  public:
    explicit ClipAssets(float seconds, bool withArt = true) : previous_(Resources::Root()) {
        namespace fs = std::filesystem;
        fs::create_directories(dir_.path() / "Sprites");
        fs::create_directories(dir_.path() / "Video");
        if (withArt) {
            std::ofstream(dir_.path() / "Sprites" / "panel.svg")
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="90"><rect width="160" height="90" fill="#7a3a58"/></svg>)";
        }
        const std::string half = std::to_string(seconds / 2.0f), end = std::to_string(seconds);
        std::ofstream(dir_.path() / "Video" / "clip.json")
            << R"({"panels": [{"sprite": "panel", "start": 0, "end": )" << half
            << R"(}, {"sprite": "panel", "start": )" << half << R"(, "end": )" << end
            << R"(}], "captions": [{"text": "城市陷落", "start": 1, "end": 3}]})";
        Resources::SetRoot(dir_.path());
    }
    ~ClipAssets() { Resources::SetRoot(previous_); }
    ClipAssets(const ClipAssets&) = delete;
    ClipAssets& operator=(const ClipAssets&) = delete;

  private:
    TempDir dir_;
    std::filesystem::path previous_;
};

}  // namespace hl::test
