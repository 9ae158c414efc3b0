#pragma once
// Helpers shared by the tests: a component that records its lifecycle calls, a fresh temporary data
// folder per test, and the reading of validators' problem lists.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace hl::test {

// Every call appends "<name>.<Method>" to a shared log.
class Recorder : public Component {
  public:
    static std::vector<std::string>& Calls();
    std::string label = "r";
    void Awake() override { Calls().push_back(label + ".Awake"); }
    void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
    void Start() override { Calls().push_back(label + ".Start"); }
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
        ++updates;
        Calls().push_back(label + ".Update");
    }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Calls().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Calls().push_back(label + ".OnDestroy"); }
    int fixedUpdates = 0;
    int updates = 0;
    int lateUpdates = 0;
};

// Problem lists as the validators report them: one per line, and whether any line holds a fragment.
std::string Join(const std::vector<std::string>& lines);
bool Mentions(const std::vector<std::string>& problems, const std::string& fragment);

// Puts the screen size back, at the end of the test, as it was at its start.
class ScopedScreenSize {
  public:
    ScopedScreenSize();
    ~ScopedScreenSize();
    ScopedScreenSize(const ScopedScreenSize&) = delete;
    ScopedScreenSize& operator=(const ScopedScreenSize&) = delete;

  private:
    glm::ivec2 size_;
};

// A temporary folder removed at the end of the test.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace hl::test
