#pragma once
// The beam of a PersistentWeapon. While on, it reaches along its own x axis to the first wall (layer
// "Wall") or 20 units, and every coolTime it hurts every enemy inside it and the one obstacle inside it,
// using useBulletCount bullets per tick whether or not anything is hit.
//
// Template fields (paths from the beam's object):
//   "thisCollider": object with the BoxCollider trigger that is the hit area (resized to the length)
//   "laserParticleObj": the visual, shown while on
//   "lengthParticles": [paths] particle systems whose emission radius follows half the drawn length
//   "lengthObjs": [paths] objects scaled in x to the drawn length (art one unit long, centred on its
//                 origin; the object is moved to half the length so the art spans 0 .. length)
//   "laserPoint": the impact effect, shown at the end of a blocked beam
//   "laserMaxDistance": longest reach (default 20)
// The hit area must sit on the beam's own object (or that object carries a Rigidbody), so that the
// beam hears its trigger contacts.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace hl {

class BoxCollider;
class GameObject;
class ObstacleBase;
class ParticleSystem;
class Weapon;
class ZombieObs;

class Laser : public Component {
  public:
    // An unblocked beam is drawn longer than it reaches.
    static constexpr float kUnblockedDrawLength = 28.0f;

    BoxCollider* thisCollider = nullptr;
    GameObject* laserParticleObj = nullptr;
    std::vector<ParticleSystem*> lengthParticles;
    std::vector<GameObject*> lengthObjs;
    GameObject* laserPoint = nullptr;
    bool isActive = false;
    // Dealt once per tick.
    float damagePerSecond = 0.0f;
    float coolTime = 0.0f;
    float critical = 0.0f;
    int useBulletCount = 1;
    std::vector<ZombieObs*> zombieList;
    ObstacleBase* obstacle = nullptr;
    float coolTimeCount = 0.0f;
    float length = 0.0f;
    float lastLength = -1.0f;
    bool lastState = false;
    bool rayHitState = false;
    float laserMaxDistance = 20.0f;
    float particleLength = 0.0f;

    // Takes the weapon's numbers and switches the beam off.
    void SetData(const Weapon& weapon);
    // Every fixed step while the button is held.
    void Fire();
    // Off; the next Fire ticks at once.
    void StopFire();
    // One tick: bullets, one damage roll, every listed enemy and the tracked obstacle.
    void HurtAllZombie();

    void LateUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    void Load(const Fields& fields) override;

    // The world direction the beam points to, in the road's plane.
    glm::vec3 BeamDirection() const;

  private:
    void SwitchOff();
    void UpdateLength();

    // Storage for HurtAllZombie's copy of the enemies in the beam.
    std::vector<ZombieObs*> beamCopy_;
};

}  // namespace hl
