#pragma once
// Leaving the current scene through the loading page. A run started straight from the command line has
// no loading page yet; it is made here the way the first scene of the process makes it, so restarting
// or going back to the menus works from any start.
#include "frontend/SceneType.h"

namespace hl {

class SceneChange {
  public:
    // The loading page exists (made now when it did not); false, logged, when its template is missing.
    static bool EnsureLoadingPage();
    // GlobalConst::SceneName = scene, then the loading page loads it; false when there is no page.
    static bool Load(SceneType scene);
};

}  // namespace hl
