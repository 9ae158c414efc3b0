#pragma once
// The stamina screen: the stamina count, the time to the next point of the stamina clock, and a way to
// buy stamina with jewels (after a confirmation). Opened in a run by a restart that found no stamina, it
// runs that restart once stamina has been bought; in the menus a purchase simply closes it.
#include "frontend/UIBoxBase.h"
#include "progress/StrengthClock.h"

namespace hl {

class UiLabel;

class StrengthControllor : public UIBoxBase {
  public:
    static inline StrengthControllor* Instance = nullptr;

    StrengthClock clock;
    int countDownTime = 0;
    bool pendingRestart = false;  // opened by a restart that is waiting for stamina

    UiLabel* textStrengthCount = nullptr;
    UiLabel* textRecover = nullptr;
    UiLabel* textHint = nullptr;
    UiLabel* textPrice = nullptr;
    UiLabel* textBuy = nullptr;
    UiLabel* textConfirm = nullptr;
    GameObject* goConfirm = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;

    void BuyOnClick();      // asks for the confirmation
    void ConfirmOnClick();  // pays and adds the stamina, then the pending restart or closing
    void CancelOnClick();   // drops the confirmation
    void CloseOnClick();
    // The clock's catch-up now: stamina added for the time that passed, the stamp stored.
    void CatchUp();
    // One second of the clock.
    void TickOnce();

    void OnDestroy() override;

  private:
    Routine Tick();
    void Refresh();
    void Bind(const char* name, void (StrengthControllor::*handler)());

    RoutineId tick_ = 0;
    bool shown_ = false;
};

}  // namespace hl
