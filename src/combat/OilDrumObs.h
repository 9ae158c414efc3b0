#pragma once
// An oil drum on the road: it soaks up shots and blows up on the fourth hit (at once for a scattergun blast
// or a beam tick, which count four), hurting every enemy around it with a share of its full health.
#include "combat/ObstacleBase.h"

namespace hl {

class OilDrumObs : public ObstacleBase {
  public:
    static constexpr int kHitsToExplode = 4;
    static constexpr float kEffectTime = 1.0f;
    static constexpr float kShakeStrength = 0.5f;
    static constexpr float kShakeTime = 0.5f;
    static constexpr const char* kEffectName = "FX_feidabaozha";

    // Damage received so far (kept; the blast goes by the number of hits).
    float beAttackDamage = 0.0f;
    int beAttackCount = 0;
    // Blast radius, units.
    float effectRadius = 8.0f;

    // Live again with no hits taken.
    void SetData(int id) override;
    // False once blown up, so the projectile flies on; otherwise the hit is absorbed.
    bool BeAttack(float damage, int damageTims) override;

    void Load(const Fields& fields) override;

  private:
    void Explode();
};

}  // namespace hl
