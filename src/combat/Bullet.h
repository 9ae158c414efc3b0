#pragma once
// The base of every projectile template in "WeaponPool": it carries one shot's damage and critical flag
// from the gun to whatever it hits, and goes back to the pool once per shot.
#include "platform/engine/Component.h"

namespace hl {

class Bullet : public Component {
  public:
    // In flight.
    bool isActive = false;
    // Seconds since it was fired.
    float activeTime = 0.0f;
    // Damage per hit, already multiplied by the gun.
    float damage = 0.0f;
    // Units per second.
    float speed = 0.0f;
    bool isCritical = false;
    // How many enemies it may damage, and how many it has.
    int throughZombieNum = 1;
    int throughZombieCount = 0;

    // Stores the shot and starts its life.
    virtual void Fire(float damage, float speed, bool isCritical, int throughNum);
    // Back to "WeaponPool" through the bullet manager; nothing when not in flight, so a projectile that
    // meets a wall and an enemy in the same step is returned once.
    virtual void Recycle();
};

}  // namespace hl
