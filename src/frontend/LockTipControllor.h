#pragma once
// The notice about the endless mode: unlocked (after the result that opened it) or still locked (from
// the main menu's endless button). It only informs, and closes.
#include "frontend/UIBoxBase.h"

namespace hl {

class UiLabel;
class UiSprite;

class LockTipControllor : public UIBoxBase {
  public:
    static inline LockTipControllor* Instance = nullptr;

    UiLabel* textNotice = nullptr;
    UiSprite* imageLock = nullptr;

    // The notice for the current progress: unlocked once the challenge level reaches the unlock level.
    static bool EndlessUnlocked();
    void SetNotice(bool unlocked);

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void CloseOnClick();

    void OnDestroy() override;

  private:
    bool shown_ = false;
};

}  // namespace hl
