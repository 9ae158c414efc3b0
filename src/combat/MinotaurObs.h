#pragma once
// The minotaur: an enemy that charges the hero whenever it is far off; touching the hero ends the charge.
#include "combat/ZombieObs.h"

namespace hl {

class MinotaurObs : public ZombieObs {
  public:
    // Time left before the next charge.
    float skillCoolTime = 0.0f;

    void UpdateDistanceToPlayer(float distance) override;
    void GetItem() override;
};

}  // namespace hl
