/*
 * Scatters the muzzle height before handing each shot to OnceWeapon.
 */
#include "combat/AssaultWeapon.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/render/ParticleSystem.h"

namespace hl {

bool AssaultWeapon::Fire() {
    if (origFirePos == glm::vec3(0.0f)) origFirePos = firePos;
    // Scatter starts from the stored offset each time; adding to the last one would let the muzzle
    // drift.
    firePos = origFirePos;
    firePos.y += Random::Range(-kMuzzleScatter, kMuzzleScatter);
    SetHeroHoldFire(true);
    return OnceWeapon::Fire();
}

void AssaultWeapon::StopFire() {
    OnceWeapon::StopFire();
    SetHeroHoldFire(false);
    if (weaponPointParticle) weaponPointParticle->gameObject()->SetActive(false);
}

}  // namespace hl
