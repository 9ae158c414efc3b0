/*
 * Sends the enemy into a timed run once the hero is far off and the cool-down is spent.
 * UpdateDistanceToPlayer clears isMoving and starts Charge, which sets it again at its end.
 * GetItem may stop that routine half-way, so it resets by hand what the routine's last steps would
 * have reset.
 */
#include "combat/MinotaurObs.h"

#include "combat/ZombieAnimator.h"
#include "core/RunClock.h"
#include "platform/engine/Time.h"

#include <cmath>

namespace hl {

void MinotaurObs::SetData(int id) {
    // Every life starts ready to charge.
    skillCoolTime = 0.0f;
    charge_ = 0;
    ZombieObs::SetData(id);
}

void MinotaurObs::UpdateDistanceToPlayer(float distance) {
    if (skillCoolTime > 0.0f) skillCoolTime -= Time::deltaTime();
    if (std::fabs(distance) <= kChargeDistance || skillCoolTime > 0.0f) return;
    isMoving = false;
    skillCoolTime = kSkillCoolTime;
    StopRoutine(charge_);
    charge_ = StartRoutine(Charge());
}

Routine MinotaurObs::Charge() {
    if (zombieAnimtor) zombieAnimtor->StartSkill();
    SetBodyVelocity(glm::vec3(0.0f));
    co_await RunClock::Wait(kChargeStepTime);
    // moveDiretion is read after the first wait, so a turn during the wind-up still counts.
    SetBodyVelocity(moveDiretion * kChargeSpeed);
    co_await RunClock::Wait(kChargeStepTime);
    SetBodyVelocity(glm::vec3(0.0f));
    if (zombieAnimtor) zombieAnimtor->StopSkill();
    co_await RunClock::Wait(kChargeStepTime);
    charge_ = 0;
    if (zombieAnimtor) zombieAnimtor->Walk();
    isMoving = true;
}

void MinotaurObs::GetItem() {
    if (isActive && isCanBeAttacke) {
        StopRoutine(charge_);
        charge_ = 0;
        SetBodyVelocity(glm::vec3(0.0f));
        if (zombieAnimtor) zombieAnimtor->StopSkill();
        isMoving = true;
    }
    ZombieObs::GetItem();
}

}  // namespace hl
