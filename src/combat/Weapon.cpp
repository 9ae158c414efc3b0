/*
 * Supplies what the gun kinds share: copying a row's numbers into the weapon, rolling a shot's
 * damage, taking bullets from the run and reaching the hero's position, model and animator. The
 * hero and run helpers test for a missing object and fall back to a neutral result, so a gun also
 * works outside a game.
 */
#include "combat/Weapon.h"

#include "combat/WeaponData.h"
#include "core/AnimatorManager.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "core/PlayerController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/render/ParticleSystem.h"

namespace hl {

// This base step leaves firePos, weaponIndex and coolTimeCount alone, so moving to another level's
// row keeps the gun's placement and its running cool-down.
void Weapon::SetData(int weaponId) {
    const WeaponData& table = WeaponData::Instance();
    id = weaponId;
    quickClickFireReducePercent = table.GetQuickClickFireReducePercent(weaponId);
    // What every kind of gun reads from its row.
    coolTime = table.GetCoolTime(id);
    damage = table.GetDamage(id);
    critical = table.GetCritical(id);
    isCanHoldToFire = table.GetIsCanHoldToFire(id);
    useBulletCount = table.GetUseBulletCount(id);
}

Weapon::DamageRoll Weapon::RollDamage(float baseDamage, float criticalPercent) {
    const int r = Random::Range(0, 100);
    DamageRoll roll;
    // With 15 percent the draws 0 to 14 are critical; 0 percent gives none and 100 gives a
    // critical each time. A fraction rounds up in effect: 12.5 admits 0 to 12, which is 13 draws
    // of 100.
    roll.isCritical = static_cast<float>(r) < criticalPercent;
    const float addition = GameData::Instance() ? GameData::Instance()->weaponDamageAddition : 1.0f;
    // Example: base damage 10 with an addition of 1.2 gives 12, or 10 x 2.5 x 1.2 = 30 on a
    // critical.
    roll.damage = (roll.isCritical ? baseDamage * kCriticalMultiplier : baseDamage) * addition;
    return roll;
}

void Weapon::UseBullets(int count) {
    GameData* data = GameData::Instance();
    if (data && count != 0) data->bulletCount(data->bulletCount() - count);
}

glm::vec3 Weapon::HeroPosition() {
    Transform* hero = HeroLocator::Get();
    return hero ? hero->position() : glm::vec3(0.0f);
}

bool Weapon::HeroFacesRight() {
    return HeroLocator::Get() ? HeroLocator::FacesRight() : true;
}

namespace {

AnimatorManager* HeroAnimator() {
    PlayerController* hero = PlayerController::Instance();
    return hero ? hero->animatorManager : nullptr;
}

}  // namespace

void Weapon::PlayHeroFire() {
    if (AnimatorManager* animator = HeroAnimator()) animator->Fire();
}

void Weapon::SetHeroHoldFire(bool hold) {
    if (AnimatorManager* animator = HeroAnimator()) animator->IsHoldFire(hold);
}

Transform* Weapon::HeroModel() {
    PlayerController* hero = PlayerController::Instance();
    return hero ? hero->ActorModelTrans : nullptr;
}

Transform* Weapon::HeroTransform() {
    return HeroLocator::Get();
}

void Weapon::Load(const Fields& fields) {
    fields.Get("firePos", firePos);
    if (GameObject* flash = fields.GetObject("weaponPointParticle")) {
        weaponPointParticle = flash->GetComponentInChildren<ParticleSystem>(true);
        if (!weaponPointParticle) fields.Error("weaponPointParticle", "the object carries no ParticleSystem");
    }
}

}  // namespace hl
