#pragma once
// A missile: it dips 1.5 units, then rushes 25 units ahead of the hero and 1.5 up with a quickening
// ease (0.5 s in all, whatever its speed), and ends there unless it blows up first. The blast hurts every
// attackable enemy within effectRadius once; meeting only enemies that cannot be hurt yet (a boss before
// its arrival) it flies on. A wall or an obstacle that takes the hit also sets it off.
#include "combat/Bullet.h"
#include "platform/tween/TweenHandle.h"

#include <glm/glm.hpp>

namespace hl {

class Missile : public Bullet {
  public:
    static constexpr float kDipTime = 0.1f;
    static constexpr float kDipDepth = 1.5f;
    static constexpr float kFlightTime = 0.4f;
    static inline const glm::vec3 kFlightOffset{25.0f, 1.5f, 0.0f};

    // The running flight.
    TweenHandle sequence;
    glm::vec3 targetPos{0.0f};
    float effectRadius = 8.0f;

    void Fire(float damage, float speed, bool isCritical, int throughNum) override;
    void OnTriggerEnter(Collider* other) override;
    void Load(const Fields& fields) override;

  private:
    // Sound, stop the flight, back to the pool.
    void Finish();
    void Explode();
};

}  // namespace hl
