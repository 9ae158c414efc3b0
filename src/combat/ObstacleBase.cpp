#include "combat/ObstacleBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"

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

}  // namespace hl
