/*
 * Fires one projectile per accepted trigger call and spaces the shots with a cool-down. SetData
 * copies the row's projectile data and has BulletManager prewarm its templates, so it must run
 * before the first Fire. Fire and Update share coolTimeCount: Fire refuses while it is above zero
 * and restarts it, and Update counts it down.
 */
#include "combat/OnceWeapon.h"

#include "combat/BulletManager.h"
#include "combat/BulletShellManager.h"
#include "combat/WeaponData.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

namespace hl {

void OnceWeapon::SetData(int weaponId) {
    Weapon::SetData(weaponId);
    const WeaponData& table = WeaponData::Instance();
    bulletName = table.GetBulletPrefabName(id);
    bulletSpeed = table.GetBulletSpeed(id);
    soundName = table.GetSoundName(id);
    bulletThroughNum = table.GetBulletThroughNum(id);
    coolTimeCount = 0.0f;
    reportedMissingBullet_ = false;
    // As many projectiles as a second of quick fire keeps in flight (they live half a second at most).
    const int inFlight = std::min(kMaxPrewarmedBullets, static_cast<int>(std::ceil(1.0f / std::max(coolTime, 0.025f))) + 2);
    // With a coolTime of 0.5 the count is 2 + 2 = 4. A coolTime of 0 is raised to 0.025, which
    // avoids dividing by zero, and the resulting 42 is capped at 40.
    for (const std::string& name : bulletName)
        if (!name.empty()) BulletManager::Instance().Prewarm(name, inFlight);
}

// Returns a reference, so the empty result is a static string that outlives the call. An empty
// name inside the list is returned as it is, without the log entry.
const std::string& OnceWeapon::CurrentBulletName() {
    static const std::string kNone;
    if (weaponIndex >= 0 && weaponIndex < static_cast<int>(bulletName.size()))
        return bulletName[static_cast<size_t>(weaponIndex)];
    if (!reportedMissingBullet_) {
        Log::Error(
            "武器 {}：第 {} 把枪在 bulletPrefabName "
            "里没有子弹模板，这把枪打不出子弹",
            id, weaponIndex);
        reportedMissingBullet_ = true;
    }
    return kNone;
}

bool OnceWeapon::Fire() {
    // A refused call returns the same value as a shot, so the result does not tell the caller
    // whether anything was fired.
    if (coolTimeCount > 0.0f) return isCanHoldToFire;
    coolTimeCount = coolTime;
    if (!soundName.empty() && AudioManger::HasInstance()) AudioManger::Instance().PlaySoundByName(soundName);
    const glm::vec3 hero = HeroPosition();
    realFirePos = hero + glm::vec3(HeroFacesRight() ? firePos.x : -firePos.x, firePos.y, 0.0f);
    const DamageRoll roll = RollDamage(damage, critical);
    const std::string& bullet = CurrentBulletName();
    if (!bullet.empty())
        BulletManager::Instance().Shoot(bullet, realFirePos, bulletSpeed, roll.damage, roll.isCritical,
                                        bulletThroughNum);
    if (ejectShell && !bullet.empty()) BulletShellManager::Instance().Eject(realFirePos, HeroFacesRight());
    // Not tied to the template name: a gun without a projectile still cools down, plays its sound
    // and uses bullets.
    if (useBulletCount != 0) UseBullets(useBulletCount);
    PlayHeroFire();
    if (weaponPointParticle) {
        GameObject* flash = weaponPointParticle->gameObject();
        if (!flash->activeSelf()) flash->SetActive(true);
        // Stopping and clearing first makes the flash start afresh when the previous one is still
        // playing.
        weaponPointParticle->Stop();
        weaponPointParticle->Clear();
        weaponPointParticle->Play();
    }
    return isCanHoldToFire;
}

void OnceWeapon::Load(const Fields& fields) {
    Weapon::Load(fields);
    fields.Get("ejectShell", ejectShell);
}

void OnceWeapon::StopFire() {
    if (weaponPointParticle && weaponPointParticle->gameObject()->activeSelf()) weaponPointParticle->Stop();
}

void OnceWeapon::ChangeToOtherWeapon() {
    // Hides the flash object; the next Fire switches it on again.
    if (weaponPointParticle) weaponPointParticle->gameObject()->SetActive(false);
}

void OnceWeapon::Update() {
    // Real frame time: neither slow motion nor the pause holds a gun's cool-down.
    if (coolTimeCount > 0.0f) coolTimeCount = std::max(0.0f, coolTimeCount - Time::unscaledDeltaTime());
}

}  // namespace hl
