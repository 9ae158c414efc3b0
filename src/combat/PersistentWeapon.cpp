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
    coolTime = table.GetCoolTime(id);
    damage = table.GetDamage(id);
    critical = table.GetCritical(id);
    isCanHoldToFire = table.GetIsCanHoldToFire(id);
    useBulletCount = table.GetUseBulletCount(id);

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
    if (Transform* model = HeroModel()) beam->transform()->SetParent(model, false);
    beam->transform()->SetLocalPosition(kBeamLocalPosition);
    beam->transform()->SetLocalEulerAngles(kBeamLocalEuler);
    laserTrans = beam;
    laser = beamLaser;
    laser->SetData(*this);
}

bool PersistentWeapon::Fire() {
    if (laserTrans && !laserTrans->activeSelf()) laserTrans->SetActive(true);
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
