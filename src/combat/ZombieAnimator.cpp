#include "combat/ZombieAnimator.h"

#include "core/GameData.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Animator.h"

namespace hl {

void ZombieAnimator::Load(const Fields& fields) {
    if (GameObject* go = fields.GetObject("anim")) anim = go->GetComponent<Animator>();
}

void ZombieAnimator::Init() {
    if (!anim) anim = gameObject()->GetComponent<Animator>();
}

void ZombieAnimator::Walk() {
    if (!anim) return;
    anim->ResetTrigger("BornTrigger");
    anim->SetBool("IsWalk", true);
}

void ZombieAnimator::Idle() {
    if (!anim) return;
    anim->SetBool("IsIdle", true);
    anim->SetBool("IsWalk", false);
}

void ZombieAnimator::StandAttack() {
    if (anim) anim->SetTrigger("StandAttackTrigger");
}

void ZombieAnimator::MoveAttack() {
    if (anim) anim->SetTrigger("MoveAttackTrigger");
}

void ZombieAnimator::Born() {
    if (!anim) return;
    anim->SetTrigger("BornTrigger");
    bornTimeLeft_ = kBornTriggerTime;
}

void ZombieAnimator::IsDead(bool value) {
    if (!anim) return;
    anim->SetBool("IsDead", value);
    if (value) {
        anim->SetBool("IsIdle", false);
        anim->SetBool("IsWalk", false);
        anim->ResetTrigger("BeAttackTrigger");
    }
}

void ZombieAnimator::BeAttack() {
    if (anim) anim->SetTrigger("BeAttackTrigger");
}

void ZombieAnimator::StartSkill() {
    if (!anim) return;
    anim->SetTrigger("SkillTrigger");
    anim->SetBool("IsSkilling", true);
}

void ZombieAnimator::StopSkill() {
    if (!anim) return;
    anim->ResetTrigger("SkillTrigger");
    anim->SetBool("IsSkilling", false);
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
        if (anim) anim->ResetTrigger("BornTrigger");
    }
}

void ZombieAnimator::OnDisable() {
    // A despawned enemy starts its next life without a pending reset.
    bornTimeLeft_ = 0.0f;
}

}  // namespace hl
