#pragma once
// The --bot's answer to the revive offer: after a short, human-like look at it, it takes a free revive
// and closes an offer that costs, through the offer's own buttons.
#include "platform/engine/Component.h"

namespace hl {

class RebornBot : public Component {
  public:
    static constexpr float kThinkSeconds = 1.2f;  // real seconds it looks at the offer

    void Update() override;

  private:
    float looked_ = 0.0f;
};

}  // namespace hl
