#pragma once
// The --bot player in the intro: it watches the story until the skip button is offered (10 s on the
// first start, at once for a player who has seen it), looks at it a moment and presses it, through the
// button's own handler, so bot runs reach the menus without sitting through the whole story.
#include "platform/engine/Component.h"

namespace hl {

class IntroBot : public Component {
  public:
    static inline bool enabled = false;
    static constexpr float kThinkTime = 0.6f;  // seconds between the button coming up and the press

    void Update() override;

  private:
    float waited_ = 0.0f;
    bool pressed_ = false;
};

}  // namespace hl
