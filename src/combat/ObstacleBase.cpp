/*
 * Gives obstacles their shared way back to the pool, a default hit that is absorbed without
 * effect, and the bite that hurts the hero and throws it back.
 */
#include "combat/ObstacleBase.h"

#include "core/FaceDirection.h"
#include "core/PlayerController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"
#include "platform/tween/Tweens.h"

namespace hl {

void ObstacleBase::Recycle() {
    isActive = false;
    if (pool && pool->IsSpawned(gameObject())) pool->Despawn(gameObject());
}

bool ObstacleBase::BeAttack(float damage, int damageTims) {
    (void)damage;
    (void)damageTims;
    return true;
}

void ObstacleBase::HurtAndPushHero(float damage) {
    PlayerController* hero = PlayerController::Instance();
    if (!hero) return;
    hero->BeAttack(damage);
    const float push =
        hero->curFaceDirection == FaceDirection::Right ? -kPushBackDistance : kPushBackDistance;
    // Relative to where the hero stands: at x 12 facing right, it slides to 7.
    Tweens::MoveX(hero->transform(), push, kPushBackTime).SetRelative();
}

}  // namespace hl
