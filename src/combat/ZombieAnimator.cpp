/*
 * Turns an enemy's actions into Animator parameters: bools for lasting states, triggers for single
 * events. Calls that find no Animator do nothing, so Init should run before the first action. The
 * birth trigger is the one timed parameter: Born starts a countdown that Update runs down before
 * resetting the trigger.
 */
#include "combat/ZombieAnimator.h"

#include "core/GameData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Animator.h"

namespace hl {
namespace {
// Parameter names, numbered once.
const AnimatorParam kBornTrigger("BornTrigger");
const AnimatorParam kIsWalk("IsWalk");
const AnimatorParam kIsIdle("IsIdle");
const AnimatorParam kStandAttackTrigger("StandAttackTrigger");
const AnimatorParam kMoveAttackTrigger("MoveAttackTrigger");
const AnimatorParam kIsDead("IsDead");
const AnimatorParam kBeAttackTrigger("BeAttackTrigger");
const AnimatorParam kSkillTrigger("SkillTrigger");
const AnimatorParam kIsSkilling("IsSkilling");
}  // namespace

void ZombieAnimator::Load(const Fields& fields) {
    if (GameObject* go = fields.GetObject("anim")) anim = go->GetComponent<Animator>();
}

void ZombieAnimator::Init() {
    // Keeps an Animator chosen by Load, so repeated calls change nothing once one is found.
    if (!anim) anim = gameObject()->GetComponent<Animator>();
}

void ZombieAnimator::Walk() {
    if (!anim) return;
    // Walking ends the birth early, so a trigger still pending can't replay the entrance. The
    // countdown runs on and merely resets it again.
    anim->ResetTrigger(kBornTrigger);
    anim->SetBool(kIsWalk, true);
}

void ZombieAnimator::Idle() {
    if (!anim) return;
    anim->SetBool(kIsIdle, true);
    anim->SetBool(kIsWalk, false);
}

void ZombieAnimator::StandAttack() {
    if (anim) anim->SetTrigger(kStandAttackTrigger);
}

void ZombieAnimator::MoveAttack() {
    if (anim) anim->SetTrigger(kMoveAttackTrigger);
}

void ZombieAnimator::Born() {
    if (!anim) return;
    anim->SetTrigger(kBornTrigger);
    // Calling Born again restarts the full time. With frames of 0.25 s, the trigger is reset in
    // the fourth unpaused Update.
    bornTimeLeft_ = kBornTriggerTime;
}

void ZombieAnimator::IsDead(bool value) {
    if (!anim) return;
    anim->SetBool(kIsDead, value);
    // Passing false clears only the dead flag; idle and walk stay as they were until the next Idle
    // or Walk.
    if (value) {
        anim->SetBool(kIsIdle, false);
        anim->SetBool(kIsWalk, false);
        anim->ResetTrigger(kBeAttackTrigger);
    }
}

void ZombieAnimator::BeAttack() {
    if (anim) anim->SetTrigger(kBeAttackTrigger);
}

void ZombieAnimator::StartSkill() {
    if (!anim) return;
    anim->SetTrigger(kSkillTrigger);
    anim->SetBool(kIsSkilling, true);
}

void ZombieAnimator::StopSkill() {
    if (!anim) return;
    // Drops a trigger not yet consumed, which could otherwise start the skill after it was
    // stopped.
    anim->ResetTrigger(kSkillTrigger);
    anim->SetBool(kIsSkilling, false);
}

void ZombieAnimator::SetSpeed(float speed) {
    if (anim) anim->speed = speed;
}

void ZombieAnimator::Update() {
    if (bornTimeLeft_ <= 0.0f) return;
    // The birth holds while the run is paused, as the enemy's entrance does.
    if (GameData* data = GameData::Instance(); data && data->isPause) return;
    bornTimeLeft_ -= Time::deltaTime();
    if (bornTimeLeft_ <= 0.0f) {
        bornTimeLeft_ = 0.0f;
        if (anim) anim->ResetTrigger(kBornTrigger);
    }
}

void ZombieAnimator::OnDisable() {
    // A despawned enemy starts its next life without a pending reset.
    bornTimeLeft_ = 0.0f;
}

}  // namespace hl
