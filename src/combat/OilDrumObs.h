#pragma once
// An oil drum on the road: it soaks up shots and blows up on the fourth hit, hurting the enemies around.
#include "combat/ObstacleBase.h"

namespace hl {

class OilDrumObs : public ObstacleBase {
  public:
    // Damage received so far (kept; the blast goes by the number of hits).
    float beAttackDamage = 0.0f;
    int beAttackCount = 0;
    // Blast radius, units.
    float effectRadius = 8.0f;
};

}  // namespace hl
