#pragma once
// One gun of a weapon set: the numbers of one weapon level from WeaponData and the cool-down rule for a
// released fire button. The kinds (OnceWeapon, AssaultWeapon, PersistentWeapon) supply the shot itself.
//
// Template fields (all optional):
//   "weaponPointParticle": path of the muzzle-flash object (a ParticleSystem on it or below it)
//   "firePos": [x, y, z], the muzzle offset from the hero for a hero facing right (WeaponConfig
//              normally overrides it per hero model)
#include "core/FaceDirection.h"
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

namespace hl {

class ParticleSystem;

class Weapon : public Component {
  public:
    // One shot's damage after the critical roll and the run's damage multiplier.
    struct DamageRoll {
        float damage = 0.0f;
        bool isCritical = false;
    };
    static constexpr float kCriticalMultiplier = 2.5f;

    int id = 0;
    float coolTime = 0.0f;
    float damage = 0.0f;
    // Critical-hit chance in percent.
    float critical = 0.0f;
    ParticleSystem* weaponPointParticle = nullptr;
    glm::vec3 firePos{0.0f};
    // Child index in the set; picks this gun's entry of the row's projectile list.
    int weaponIndex = 0;
    float coolTimeCount = 0.0f;
    float quickClickFireReducePercent = 0.5f;
    int useBulletCount = 1;
    int bulletThroughNum = 1;
    bool isCanHoldToFire = true;

    // Stores the id and the release factor of its row.
    virtual void SetData(int id);
    // Returns whether holding the button keeps firing (false spends the current press).
    virtual bool Fire() = 0;
    virtual void StopFire() {}
    virtual void ChangePlayerFace(FaceDirection direction) { (void)direction; }
    virtual void ChangeToOtherWeapon() {}
    // The fire button was released: what is left of the cool-down shrinks by the release factor.
    virtual void ResetCoolTime() { coolTimeCount *= quickClickFireReducePercent; }
    virtual void FireWithEffect() {}

    // One roll per shot: critical when an integer drawn from 0..99 is below `critical`; the damage is
    // then 2.5 times `damage`; both are scaled by GameData's weaponDamageAddition (1 without a run).
    static DamageRoll RollDamage(float damage, float critical);
    // Takes `count` bullets from the run's stock (GameData clamps and keeps unlimited stocks).
    static void UseBullets(int count);

    void Load(const Fields& fields) override;

  protected:
    // The hero as the guns see it; without a hero (tools, tests) it stands at the origin facing right and
    // the animation calls do nothing.
    static glm::vec3 HeroPosition();
    static bool HeroFacesRight();
    static void PlayHeroFire();
    static void SetHeroHoldFire(bool hold);
    // The hero's model, which carries beams so that they turn with it; nullptr without one.
    static Transform* HeroModel();
    // The hero itself; nullptr without one.
    static Transform* HeroTransform();
};

}  // namespace hl
