#pragma once
// The base of every screen module: it remembers which module was in front before it was shown, so that
// hiding it hands the front back, and it runs the module's arrival and leaving animation (UIBoxTween).
#include "frontend/UIBase.h"
#include "frontend/UISceneModuleType.h"

namespace hl {

class UIBoxTween;

class UIBoxBase : public UIBase {
  public:
    UISceneModuleType preBoxType = UISceneModuleType::MainInterface;

    void Init() override {}
    // Stops the sounds that must not cross a screen change, activates the module and plays its arrival.
    void Show() override;
    // Stops those sounds and plays the leaving animation, which deactivates the module at its end.
    // A module without a UIBoxTween stays active.
    void Hide() override;
    void Back() override {}

  protected:
    UIBoxTween* boxTween();
};

}  // namespace hl
