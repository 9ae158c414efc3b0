#pragma once
// The minotaur: an enemy that charges the hero whenever it is far off; touching the hero ends the charge.
#include "combat/ZombieObs.h"

namespace hl {

class MinotaurObs : public ZombieObs {
  public:
    // Farther than this from the hero (along x) the minotaur charges.
    static constexpr float kChargeDistance = 10.0f;
    // Seconds of walking (the common behaviour) between two charges.
    static constexpr float kSkillCoolTime = 2.0f;
    static constexpr float kChargeSpeed = 20.0f;
    // Each of the three beats of a charge: lowering the head, the run, getting up again.
    static constexpr float kChargeStepTime = 0.6f;

    // Time left before the next charge; counts down only while the minotaur walks.
    float skillCoolTime = 0.0f;

    void SetData(int id) override;
    void UpdateDistanceToPlayer(float distance) override;
    // Running into the hero ends a charge at once; then the contact damage of any enemy.
    void GetItem() override;

    bool IsCharging() const { return charge_ != 0 && IsRoutineRunning(charge_); }

  private:
    Routine Charge();
    RoutineId charge_ = 0;
};

}  // namespace hl
