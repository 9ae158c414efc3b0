#pragma once
// The --bot player on the result screen: once the screen has settled (its star animation over) and a
// moment has passed, it goes on to the next level after a win and closes the screen otherwise, through
// the screen's own button handlers.
#include "platform/engine/Component.h"

namespace hl {

class ResultBot : public Component {
  public:
    static constexpr float kThinkTime = 1.0f;  // seconds the bot looks at the result first

    bool pressed() const { return pressed_; }

    void OnEnable() override;
    void Update() override;

  private:
    float waited_ = 0.0f;
    bool pressed_ = false;
};

}  // namespace hl
