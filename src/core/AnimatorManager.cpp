/*
 * Turns gameplay calls into parameters on the model's Animator: bools for lasting states, triggers
 * for one-off actions, floats for the weapon's pose set. Init links the manager and the state
 * callbacks below it, so it has to run after the model is in place. Until an Animator is found,
 * the parameter calls do nothing. Weapon changes go from weapon id to template name to a pose
 * value that is written to the pose floats.
 */
#include "core/AnimatorManager.h"

#include "combat/WeaponData.h"
#include "core/AnimatorStateCallBack.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Animator.h"

#include <utility>
#include <vector>

namespace hl {

namespace {

// Parameter names, numbered once.
const AnimatorParam kIsWalking("IsWalking");
const AnimatorParam kIsAttack("IsAttack");
const AnimatorParam kHeroIsDead("IsDead");
const AnimatorParam kIsShowIdle("IsShowIdle");
const AnimatorParam kFireTrigger("FireTrigger");
const AnimatorParam kOpenSceneTrigger("OpenSceneTrigger");
const AnimatorParam kShowTrigger("ShowTrigger");
const AnimatorParam kShowEnterTrigger("ShowEnterTrigger");
const AnimatorParam kHeroBeAttackTrigger("BeAttackTrigger");

const char* const kPoseFloats[] = {"WalkState", "IdleState", "MoveAttackState", "StandAttackState",
                                   "BeAttackState"};

}  // namespace

void AnimatorManager::Awake() {
    // Keeps an Animator that was assigned beforehand; Init searches again regardless and replaces
    // it.
    if (!anim) anim = gameObject()->GetComponentInChildren<Animator>(true);
}

void AnimatorManager::Init() {
    anim = gameObject()->GetComponentInChildren<Animator>(true);
    gameObject()->ForEachComponentInChildren<AnimatorStateCallBack>(
        [this](AnimatorStateCallBack* callback) { callback->animatorController = this; }, true);
}

void AnimatorManager::IsWalking(bool value) {
    if (anim) anim->SetBool(kIsWalking, value);
}

void AnimatorManager::IsHoldFire(bool value) {
    if (anim) anim->SetBool(kIsAttack, value);
}

// Walking and firing are cleared for false as well, so a revived hero starts from neither pose
// until the next input sets one.
void AnimatorManager::IsDead(bool value) {
    if (!anim) return;
    anim->SetBool(kHeroIsDead, value);
    anim->SetBool(kIsWalking, false);
    anim->SetBool(kIsAttack, false);
}

void AnimatorManager::IsShowIdle(bool value) {
    if (anim) anim->SetBool(kIsShowIdle, value);
}

void AnimatorManager::Fire() {
    if (anim) anim->SetTrigger(kFireTrigger);
}

void AnimatorManager::OpenScene() {
    if (anim) anim->SetTrigger(kOpenSceneTrigger);
}

void AnimatorManager::Show() {
    if (anim) anim->SetTrigger(kShowTrigger);
}

void AnimatorManager::ShowEnter() {
    if (anim) anim->SetTrigger(kShowEnterTrigger);
}

void AnimatorManager::BeAttack() {
    if (anim) anim->SetTrigger(kHeroBeAttackTrigger);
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
    // Exact, case-sensitive match. Templates may share a set: arm_feidanqiang and arm_nupao both
    // give 3.
    for (const auto& [name, value] : kPoseSets)
        if (prefabName == name) return value;
    return -1.0f;
}

void AnimatorManager::SetDiffWeaponAnimation(int weaponId) {
    const float value = PoseSetOf(WeaponData::Instance().GetPrefabName(weaponId));
    // Valid sets start at 0, so any negative value means no set and the previous pose stays.
    if (value < 0.0f || !anim) return;
    // All the floats get the same number, so walking, idling, attacking and being hit stay in one
    // weapon's set.
    for (const char* name : kPoseFloats)
        anim->SetFloat(name, value);
}

}  // namespace hl
