/*
 * Registers the gun components under their template names and gives the save data a callback for a
 * weapon's top level. The callback fetches the table on each call, so its answer follows the
 * table's content then, not at registration.
 */
#include "combat/WeaponComponents.h"

#include "combat/AssaultWeapon.h"
#include "combat/Laser.h"
#include "combat/Missile.h"
#include "combat/OnceWeapon.h"
#include "combat/PersistentWeapon.h"
#include "combat/WeaponData.h"
#include "combat/WeaponManage.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/PlayerData.h"

namespace hl {

void RegisterWeaponComponents() {
    ComponentRegistry::Register<WeaponManage>("WeaponManage");
    ComponentRegistry::Register<OnceWeapon>("OnceWeapon");
    ComponentRegistry::Register<AssaultWeapon>("AssaultWeapon");
    ComponentRegistry::Register<PersistentWeapon>("PersistentWeapon");
    ComponentRegistry::Register<Laser>("Laser");
    ComponentRegistry::Register<Missile>("Missile");
    PlayerData::links().weaponMaxLevel = [](int weaponId) {
        return WeaponData::Instance().GetMaxLevel(weaponId);
    };
}

}  // namespace hl
