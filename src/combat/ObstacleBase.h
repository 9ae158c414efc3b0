#pragma once
// The base of the road obstacles (knife, nails, oil drum): road items the hero touches and projectiles
// hit. The base absorbs every projectile without taking damage.
#include "combat/ItemBase.h"

namespace hl {

class ObstacleBase : public ItemBase {
  public:
    // Not live any more; back to its pool.
    virtual void Recycle();
    // damageTims: how many hits the attack counts for (1 a bullet or missile, 4 a blast or beam tick).
    // True when the projectile is absorbed.
    virtual bool BeAttack(float damage, int damageTims);
};

}  // namespace hl
