#pragma once
// A straight bullet: flies along its own right direction (turned round for a hero facing left), lives
// 0.5 s or 25 units from the hero along x, passes through up to throughZombieNum attackable enemies,
// stops at walls and at obstacles that take the hit. Slow motion does not slow it.
#include "combat/Bullet.h"

namespace hl {

class ItemBase;

class OnceBullet : public Bullet {
  public:
    static constexpr float kMaxLifeTime = 0.5f;
    static constexpr float kMaxHeroDistance = 25.0f;
    static constexpr float kSparkTime = 0.4f;

    // The enemy or obstacle it touched last.
    ItemBase* lastItem = nullptr;

    void Fire(float damage, float speed, bool isCritical, int throughNum) override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider* other) override;
};

}  // namespace hl
