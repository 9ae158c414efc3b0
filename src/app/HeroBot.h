#pragma once
// The --bot player. It walks right, stops to shoot when an enemy is in front within reach, turns to
// shoot one that is close behind, steps back when its health is low and an enemy is at its face, and
// goes back to the other gun when the one in hand runs dry. Headless runs play whole levels with it.
#include "platform/engine/Component.h"

namespace hl {

class PlayerController;

class HeroBot : public Component {
  public:
    static bool enabled;

    // What the bot sees: the distance to the nearest live enemy ahead of and behind the hero (a large
    // number when there is none), the share of health left and which way the hero faces.
    struct View {
        float ahead = 1e9f;
        float behind = 1e9f;
        float health = 1.0f;
        bool facesRight = true;
    };
    // What it does with the buttons.
    struct Intent {
        bool left = false;
        bool right = false;
        bool fire = false;
    };
    // One decision; `dt` runs the step-back timer.
    Intent Decide(const View& view, float dt);

    void Update() override;

  private:
    View Look(PlayerController* hero) const;
    float retreatLeft_ = 0.0f;
    bool turning_ = false;
};

}  // namespace hl
