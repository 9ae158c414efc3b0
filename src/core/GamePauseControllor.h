#pragma once
// The pause menu: showing it pauses the run; Continue (or the back key) hides it and hands over to the
// resume countdown. Restart starts the level afresh for a stamina point (or opens the stamina screen),
// and the menu button leaves the run for the main menu; neither grants anything of the run. The
// controls of the keyboard and gamepad are listed on it, with the keys as they are bound when it opens.
#include "frontend/UIBoxBase.h"

#include <string>

namespace hl {

class KeyBindings;
class UiLabel;

class GamePauseControllor : public UIBoxBase {
  public:
    static inline GamePauseControllor* Instance = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void ContinueOnClick();
    void RestartOnClick();
    void BackToMenuOnClick();

    // A scene change has been asked for from this menu: its buttons do nothing more.
    bool leaving() const { return leaving_; }

    void OnDestroy() override;

    // The controls list for these bindings: the rebindable keys as bound, the fixed ones beside them.
    static std::string ControlsText(const KeyBindings& keys);
    UiLabel* controlsText = nullptr;

  private:
    void Bind(const char* name, void (GamePauseControllor::*handler)());
    bool leaving_ = false;
};

}  // namespace hl
