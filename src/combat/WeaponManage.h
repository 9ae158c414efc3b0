#pragma once
// The root of a weapon set: its direct children are the guns (each with a Weapon kind). The hero builds
// one set per weapon type at scene start; the set puts its guns into the hero's hands, passes fire, stop
// and release on to every gun, and puts them away when the hero changes weapon.
//
// Template fields:
//   "weaponConfigList": [ one placement per hero model:
//     { "name": "<hero model template name, ModelData PrefabName>",
//       "leftWeapon": "<path of the gun from the set's root, e.g. \"Gun_L\">" (leave out, or null, for none),
//       "leftWeaponPos": [x, y, z],        world position before attaching (the root stands at 0, 0, 0)
//       "leftWeaponRotation": [x, y, z],   local Euler angles in degrees
//       "leftWeaponScale": [x, y, z],      local scale (default 1, 1, 1)
//       "leftFirePos": [x, y, z],          the gun's muzzle offset from the hero, facing right
//       "rightWeapon", "rightWeaponPos", "rightWeaponRotation", "rightWeaponScale", "rightFirePos": the same
//     } ]
// The guns' own child order decides their weaponIndex (entry k of the row's projectile list), whichever
// hand each gun goes to.
#include "combat/WeaponConfig.h"
#include "core/FaceDirection.h"
#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace hl {

class Weapon;

class WeaponManage : public Component {
  public:
    int id = 0;
    std::vector<WeaponConfig> weaponConfigList;
    // The hero's hand mounts, given before SetData.
    Transform* playerLeftHand = nullptr;
    Transform* playerRightHand = nullptr;
    std::vector<Transform*> weaponTransList;
    // A child without a Weapon kind has nullptr here and is left out of every command.
    std::vector<Weapon*> weaponList;
    int weaponCount = 0;

    // Once per set when the hero is built: every gun gets the set's id and is hidden; then the placement
    // for modelName puts the guns into the hands. Without a placement the error is logged and the guns
    // stay where the template put them.
    void SetData(int id, const std::string& modelName);
    // Every gun fires; returns the first gun's hold-to-fire flag (false for a set without guns).
    bool Fire();
    void StopFire();
    void ResetAllCoolTime();
    void ChangePlayerFace(FaceDirection direction);
    // Stop, change away, hide: the set is put away.
    void RecycleAllWeapon();
    // The set becomes the one in hand: its guns show.
    void SetPlayerWeapon();
    // Puts every gun (with everything under it) on a render layer: 9 highlights it for the tutorial, 0 is
    // normal.
    void SetWeaponLayer(int layer);
    // The first placement of that name, or nullptr.
    const WeaponConfig* GetWeaponConfig(const std::string& name) const;

    void Load(const Fields& fields) override;
};

}  // namespace hl
