#pragma once
// The pause menu: showing it pauses the run; Continue (or the back key) hides it and hands over to the
// resume countdown. The controls of the keyboard and gamepad are listed on it.
#include "frontend/UIBoxBase.h"

namespace hl {

class GamePauseControllor : public UIBoxBase {
  public:
    static inline GamePauseControllor* Instance = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void ContinueOnClick();

    void OnDestroy() override;
};

}  // namespace hl
