#pragma once
// The desktop keyboard for the hero until the in-run HUD takes over: A/D or the arrows walk, J or Space
// fire, Tab (or Q) takes up the next carried weapon. Sits in the game scene and feeds PlayerController's
// held states each frame.
#include "platform/engine/Component.h"

namespace hl {

class HeroInput : public Component {
  public:
    void Update() override;

  private:
    bool left_ = false;
    bool right_ = false;
    bool fire_ = false;
};

}  // namespace hl
