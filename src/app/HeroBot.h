#pragma once
// The --bot player: walks right and holds fire for the whole run, so headless runs exercise walking,
// streaming and every shot path.
#include "platform/engine/Component.h"

namespace hl {

class HeroBot : public Component {
  public:
    static bool enabled;

    void Update() override;
};

}  // namespace hl
