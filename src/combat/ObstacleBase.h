#pragma once
// The base of the road obstacles (knife, nails, oil drum): road items the hero touches through their
// "Item" collider and projectiles hit through a collider tagged "ObstacleBeAttack". The base absorbs
// every projectile without taking damage.
#include "combat/ItemBase.h"
#include "platform/tween/Ease.h"

namespace hl {

class ObstacleBase : public ItemBase {
  public:
    // How far and how fast a blade throws the hero back, against the way it faces.
    static constexpr float kPushBackDistance = 5.0f;
    static constexpr float kPushBackTime = 0.3f;
    // The knife and the nails slow down as they reach the top, so played backwards they come down faster
    // and faster.
    static constexpr Ease kRiseEase = Ease::OutQuad;

    // Not live any more; back to its pool.
    virtual void Recycle();
    // damageTims: how many hits the attack counts for (1 a bullet or missile, 4 a blast or beam tick).
    // True when the projectile is absorbed.
    virtual bool BeAttack(float damage, int damageTims);

  protected:
    // The knife's and the nails' bite: the hero takes the damage (which it ignores under a shield and the
    // like) and is thrown back along x in any case, so a shield never lets it walk through a blade.
    static void HurtAndPushHero(float damage);
};

}  // namespace hl
