#pragma once
// A beam gun: its beam (the row's projectile entry 0, a template with a Laser) is spawned once, carried by
// the hero's model so that it turns with the hero, and is on while the fire button is held.
#include "combat/Weapon.h"

namespace hl {

class GameObject;
class Laser;
class Pool;

class PersistentWeapon : public Weapon {
  public:
    // Where the beam sits on the hero's model.
    static constexpr glm::vec3 kBeamLocalPosition{1.3f, 2.5f, 2.5f};
    static constexpr glm::vec3 kBeamLocalEuler{0.0f, 270.0f, 0.0f};

    Pool* weaponPool = nullptr;
    Laser* laser = nullptr;
    GameObject* laserTrans = nullptr;

    // Also spawns the beam; a beam template without a Laser is logged and the gun stays silent.
    void SetData(int id) override;
    bool Fire() override;
    void StopFire() override;
    void ChangePlayerFace(FaceDirection direction) override { (void)direction; }
    void ChangeToOtherWeapon() override;
    void FireWithEffect() override {}
};

}  // namespace hl
