/*
 * Adds a leap to the common enemy: the distance update starts the Leap routine once the hero is
 * far enough and the cool-down is over, and the routine hands movement back through isMoving.
 */
#include "combat/SpiderObs.h"

#include "combat/ZombieAnimator.h"
#include "core/RunClock.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace hl {

void SpiderObs::SetData(int id) {
    // Every life starts ready to leap.
    skillCoolTime = 0.0f;
    leap_ = 0;
    ZombieObs::SetData(id);
}

void SpiderObs::UpdateDistanceToPlayer(float distance) {
    if (skillCoolTime > 0.0f) skillCoolTime -= Time::deltaTime();
    // The sign is dropped, so a hero on either side counts: -16 allows a leap, exactly 15 does
    // not.
    if (std::fabs(distance) <= kLeapDistance || skillCoolTime > 0.0f) return;
    isMoving = false;
    skillCoolTime = kSkillCoolTime;
    StopRoutine(leap_);
    leap_ = StartRoutine(Leap());
}

Routine SpiderObs::Leap() {
    if (zombieAnimtor) zombieAnimtor->MoveAttack();
    SetBodyVelocity(moveDiretion * kLeapSpeed);
    co_await RunClock::Wait(kLeapTime);
    leap_ = 0;
    isMoving = true;
}

void SpiderObs::OnSkillComplete() {
    isMoving = true;
}

}  // namespace hl
