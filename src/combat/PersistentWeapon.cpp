#include "combat/PersistentWeapon.h"

#include "combat/Laser.h"
#include "combat/WeaponData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"

namespace hl {

void PersistentWeapon::SetData(int weaponId) {
    Weapon::SetData(weaponId);
    const WeaponData& table = WeaponData::Instance();
    weaponPool = PoolManager::Get("WeaponPool");
    if (laserTrans) {
        weaponPool->Despawn(laserTrans);
        laserTrans = nullptr;
        laser = nullptr;
    }
    const std::vector<std::string> beams = table.GetBulletPrefabName(id);
    if (beams.empty()) {
        Log::Error("武器 {}：bulletPrefabName 里没有光束模板", id);
        return;
    }
    GameObject* beam = weaponPool->Spawn(beams[0]);
    if (!beam) return;  // the pool has logged the unknown template
    Laser* beamLaser = beam->GetComponent<Laser>();
    if (!beamLaser) {
        Log::Error("武器 {}：光束模板 {} 没有 Laser 组件", id, beams[0]);
        weaponPool->Despawn(beam);
        return;
    }
    // Carried by the hero's model (or, without one, by the hero) so that it turns and grows with it.
    Transform* carrier = HeroModel();
    if (!carrier) carrier = HeroTransform();
    if (carrier) beam->transform()->SetParent(carrier, false);
    beam->transform()->SetLocalEulerAngles(glm::vec3(0.0f));
    // Put away until the gun first fires, which places it at the muzzle.
    beam->SetActive(false);
    laserTrans = beam;
    laser = beamLaser;
    laser->SetData(*this);
}

void PersistentWeapon::PlaceBeam() {
    if (!laserTrans) return;
    Transform* beam = laserTrans->transform();
    // At the muzzle the other guns shoot from: firePos from the hero for a hero facing right, which in
    // the carrier's own space is where the gun in hand is, whichever way the hero faces and however big
    // it is drawn. The hand placement sets firePos after SetData, so the beam is placed when the gun in
    // hand first fires.
    if (beam->parent()) {
        beam->SetLocalPosition(glm::vec3(firePos.x, firePos.y, kBeamDepth));
    } else {
        const glm::vec3 hero = HeroPosition();
        beam->SetPosition(hero + glm::vec3(HeroFacesRight() ? firePos.x : -firePos.x, firePos.y, kBeamDepth));
    }
}

bool PersistentWeapon::Fire() {
    if (laserTrans && !laserTrans->activeSelf()) {
        PlaceBeam();
        laserTrans->SetActive(true);
    }
    if (laser) laser->Fire();
    SetHeroHoldFire(true);
    PlayHeroFire();
    return isCanHoldToFire;
}

void PersistentWeapon::StopFire() {
    if (laser) laser->StopFire();
    SetHeroHoldFire(false);
}

void PersistentWeapon::ChangeToOtherWeapon() {
    if (laserTrans) laserTrans->SetActive(false);
}

}  // namespace hl
