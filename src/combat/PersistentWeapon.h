#pragma once
// A beam gun: its beam (the row's projectile entry 0, a template with a Laser) is spawned once, carried by
// the hero's model so that it turns with the hero, and is on while the fire button is held. The beam
// leaves the gun's muzzle (firePos, which the hand placement sets per hero model) along the hero's
// facing, level with the road.
#include "combat/Weapon.h"

namespace hl {

class GameObject;
class Laser;
class Pool;

class PersistentWeapon : public Weapon {
  public:
    // The beam's depth on the model: just in front of the gun.
    static constexpr float kBeamDepth = -0.05f;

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

  private:
    // Puts the beam at the muzzle, facing the way the hero faces.
    void PlaceBeam();
};

}  // namespace hl
