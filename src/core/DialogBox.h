#pragma once
// The run's text box: tutorial lines (shown for 2 s, then the next tutorial step) and the boss's
// words when it arrives (shown for 3 s, then the HUD lets the boss fight).
#include "platform/engine/Component.h"

#include <string>

namespace hl {

class UiLabel;

class DialogBox : public Component {
  public:
    static constexpr float kShowTime = 2.0f;
    static constexpr float kBossShowTime = 3.0f;

    static DialogBox* Instance() { return instance_; }

    UiLabel* DescText = nullptr;

    void Show(const std::string& text);
    void Hide();
    void ShowBoss(const std::string& text);
    void HideBoss();

    void Awake() override;
    void OnDestroy() override;

  private:
    void Open(const std::string& text);
    Routine HideLater(float seconds, bool boss);
    RoutineId hide_ = 0;
    static inline DialogBox* instance_ = nullptr;
};

}  // namespace hl
