#pragma once
// A big floating word over the action (such as "ViolentText" when the hero transforms): grows from
// nothing in the middle of the screen and leaves after 2 s.
#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

namespace hl {

class DropText : public Component {
  public:
    // Scale 0 to 2 in 0.5 s (exponential ease-out); deactivated and recycled 2 s after it appeared.
    void Show();

    void OnDespawned(Pool* pool) override;

  private:
    TweenHandle show_;
};

}  // namespace hl
