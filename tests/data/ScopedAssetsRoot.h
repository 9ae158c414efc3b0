#pragma once
// Points the resource root somewhere else for one test and puts it back afterwards.
#include "platform/engine/Resources.h"

#include <filesystem>

namespace hl::test {

class ScopedAssetsRoot {
  public:
    explicit ScopedAssetsRoot(const std::filesystem::path& root) : previous_(Resources::Root()) {
        Resources::SetRoot(root);
    }
    ~ScopedAssetsRoot() { Resources::SetRoot(previous_); }
    ScopedAssetsRoot(const ScopedAssetsRoot&) = delete;
    ScopedAssetsRoot& operator=(const ScopedAssetsRoot&) = delete;

  private:
    std::filesystem::path previous_;
};

}  // namespace hl::test
