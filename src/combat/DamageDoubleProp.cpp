/*
 * Passes a fixed damage factor and duration to GameData once Collect accepts the pickup.
 */
#include "combat/DamageDoubleProp.h"

#include "core/GameData.h"

namespace hl {

namespace {

constexpr float kDamageFactor = 1.3f;
constexpr float kBoostTime = 5.0f;

}  // namespace

void DamageDoubleProp::GetItem() {
    if (!Collect()) return;
    GameData::Instance()->WeaponDamageAdd(kDamageFactor, kBoostTime);
}

}  // namespace hl
