#pragma once
// Leaving the intro scene for the menu scene. The menu scene's first start makes the loading page,
// which runs its bar before the menus are handed over.
namespace hl {

class IntroExit {
  public:
    // GlobalConst::SceneName = UIScene and the menu scene loads at the end of the frame.
    static void ToMenu();
};

}  // namespace hl
