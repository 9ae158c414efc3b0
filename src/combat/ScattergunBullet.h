#pragma once
// A scattergun blast: stays where it was fired for 0.3 s and hits every enemy hit area that enters its
// box, without a pass-through limit; an obstacle counts one blast as four hits. Walls are ignored.
#include "combat/Bullet.h"

namespace hl {

class BoxCollider;
class ParticleSystem;

class ScattergunBullet : public Bullet {
  public:
    static constexpr float kLifeTime = 0.3f;
    static constexpr int kObstacleHits = 4;

    // Set on the template: "boxCollider" and "bulletPs" (paths from the blast's object).
    BoxCollider* boxCollider = nullptr;
    ParticleSystem* bulletPs = nullptr;

    void Fire(float damage, float speed, bool isCritical, int throughNum) override;
    void Recycle() override;
    void OnTriggerEnter(Collider* other) override;
    void Load(const Fields& fields) override;
};

}  // namespace hl
