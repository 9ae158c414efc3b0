#pragma once
// The spider: an enemy that leaps at the hero whenever it is far off, then walks on as any enemy.
#include "combat/ZombieObs.h"

namespace hl {

class SpiderObs : public ZombieObs {
  public:
    // Farther than this from the hero (along x) the spider leaps.
    static constexpr float kLeapDistance = 15.0f;
    // Seconds of walking (the common behaviour) between two leaps.
    static constexpr float kSkillCoolTime = 2.0f;
    static constexpr float kLeapSpeed = 10.0f;
    static constexpr float kLeapTime = 1.0f;

    // Time left before the next leap; counts down only while the spider walks.
    float skillCoolTime = 0.0f;

    void SetData(int id) override;
    void UpdateDistanceToPlayer(float distance) override;
    // End of the leap (an animation event may call it early): the enemy walks on.
    void OnSkillComplete();

  private:
    Routine Leap();
    RoutineId leap_ = 0;
};

}  // namespace hl
