#pragma once
// The desktop keyboard for a run: A/D or the arrows walk, J or Space fire, Tab (or Q) takes up the next
// carried weapon, 1/2/3 the shield, fly bomb and slow-motion items, B buys bullets, P pauses. A/D, J, Q,
// 1/2/3, B and P are the default keys of GameOptions' bindings, which the settings screen rebinds. The keys
// press the HUD's own buttons, so every rule of a button holds for its key too; without a HUD (tools,
// tests of the hero alone) they hold the hero's buttons directly.
#include "platform/engine/Component.h"

namespace hl {

class HeroInput : public Component {
  public:
    // Holding the fire key on a gun that fires once per press presses again each time the gun has
    // cooled down (a tapped on-screen button keeps one shot per tap).
    bool repeatFireWhileHeld = true;

    void Update() override;
    void Load(const Fields& fields) override;

  private:
    void SetLeft(bool down);
    void SetRight(bool down);
    void SetFire(bool down);
    void RepeatFire();

    bool left_ = false;
    bool right_ = false;
    bool fire_ = false;
};

}  // namespace hl
