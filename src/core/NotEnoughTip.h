#pragma once
// Watches the back key during a run: a press asks the host for its quit-game advert.
#include "platform/engine/Component.h"

namespace hl {

class NotEnoughTip : public Component {
  public:
    void Update() override;
};

}  // namespace hl
