#include "core/AnimatorManager.h"

#include "combat/WeaponData.h"
#include "core/AnimatorStateCallBack.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"

#include <utility>
#include <vector>

namespace hl {

namespace {

const char* const kPoseFloats[] = {"WalkState", "IdleState", "MoveAttackState", "StandAttackState",
                                   "BeAttackState"};

}  // namespace

void AnimatorManager::Awake() {
    if (!anim) anim = gameObject()->GetComponentInChildren<Animator>(true);
}

void AnimatorManager::Init() {
    anim = gameObject()->GetComponentInChildren<Animator>(true);
    std::vector<AnimatorStateCallBack*> callbacks;
    gameObject()->GetComponentsInChildren(callbacks, true);
    for (AnimatorStateCallBack* callback : callbacks)
        callback->animatorController = this;
}

void AnimatorManager::IsWalking(bool value) {
    if (anim) anim->SetBool("IsWalking", value);
}

void AnimatorManager::IsHoldFire(bool value) {
    if (anim) anim->SetBool("IsAttack", value);
}

void AnimatorManager::IsDead(bool value) {
    if (!anim) return;
    anim->SetBool("IsDead", value);
    anim->SetBool("IsWalking", false);
    anim->SetBool("IsAttack", false);
}

void AnimatorManager::IsShowIdle(bool value) {
    if (anim) anim->SetBool("IsShowIdle", value);
}

void AnimatorManager::Fire() {
    if (anim) anim->SetTrigger("FireTrigger");
}

void AnimatorManager::OpenScene() {
    if (anim) anim->SetTrigger("OpenSceneTrigger");
}

void AnimatorManager::Show() {
    if (anim) anim->SetTrigger("ShowTrigger");
}

void AnimatorManager::ShowEnter() {
    if (anim) anim->SetTrigger("ShowEnterTrigger");
}

void AnimatorManager::BeAttack() {
    if (anim) anim->SetTrigger("BeAttackTrigger");
}

void AnimatorManager::SetSpeed(float speed) {
    if (anim) anim->speed = speed;
}

float AnimatorManager::PoseSetOf(const std::string& prefabName) {
    static const std::pair<const char*, float> kPoseSets[] = {
        {"arm_shouqiang", 0.0f},   {"arm_shuangqiang", 1.0f},
        {"arm_tujibuqiang", 2.0f}, {"arm_danshouchongfengqiang", 2.0f},
        {"arm_feidanqiang", 3.0f}, {"arm_nupao", 3.0f},
        {"arm_jiatelin", 4.0f},
    };
    for (const auto& [name, value] : kPoseSets)
        if (prefabName == name) return value;
    return -1.0f;
}

void AnimatorManager::SetDiffWeaponAnimation(int weaponId) {
    const float value = PoseSetOf(WeaponData::Instance().GetPrefabName(weaponId));
    if (value < 0.0f || !anim) return;
    for (const char* name : kPoseFloats)
        anim->SetFloat(name, value);
}

}  // namespace hl
