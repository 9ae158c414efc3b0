#pragma once
// One bomb of a bomb strike: slides down along its own down direction, also while the game is paused,
// and explodes at the hero's height, blasting every enemy hit area within effectRadius.
#include "platform/engine/Component.h"

namespace hl {

class FlyBomb : public Component {
  public:
    static constexpr float kExplodeHeight = 2.0f;
    static constexpr float kEffectTime = 1.0f;
    static constexpr float kShakeStrength = 0.5f;
    static constexpr float kShakeTime = 0.5f;

    bool isActive = false;
    // Units per second, set at launch.
    float speed = 10.0f;
    float effectRadius = 10.0f;

    void Update() override;
    // The explosion.
    void Explore();
    void Load(const Fields& fields) override;
};

}  // namespace hl
