#pragma once
// Leaving the current scene through the loading page, which LoadingPage::Ensure makes first when a
// run was started straight from the command line, so restarting or going back to the menus works from
// any start.
#include "frontend/SceneType.h"

namespace hl {

class SceneChange {
  public:
    // GlobalConst::SceneName = scene, then the loading page loads it; false when there is no page.
    static bool Load(SceneType scene);
};

}  // namespace hl
