#pragma once
// The spider: an enemy that leaps at the hero whenever it is far off, then walks on as any enemy.
#include "combat/ZombieObs.h"

namespace hl {

class SpiderObs : public ZombieObs {
  public:
    // Time left before the next leap.
    float skillCoolTime = 0.0f;

    void UpdateDistanceToPlayer(float distance) override;
    // End of the leap (an animation event may call it early): the enemy walks on.
    void OnSkillComplete();
};

}  // namespace hl
