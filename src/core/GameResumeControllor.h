#pragma once
// The 3-2-1 before a paused run goes on, counted in real seconds; the back key waits until it is done.
#include "frontend/UIBoxBase.h"

namespace hl {

class UiLabel;

class GameResumeControllor : public UIBoxBase {
  public:
    static inline GameResumeControllor* Instance = nullptr;

    UiLabel* countDownText = nullptr;
    int iCount = 3;

    void Init() override;
    void Show() override;
    void OnDestroy() override;

  private:
    Routine CountDown();
    RoutineId routine_ = 0;
};

}  // namespace hl
