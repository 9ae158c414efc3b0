#pragma once
// A rapid-fire gun: every shot leaves the muzzle up to a quarter unit above or below its set height, and
// the hero holds the firing pose while it fires.
#include "combat/OnceWeapon.h"

namespace hl {

class AssaultWeapon : public OnceWeapon {
  public:
    static constexpr float kMuzzleScatter = 0.25f;
    // The muzzle offset before scattering; taken from firePos at the first shot.
    glm::vec3 origFirePos{0.0f};

    bool Fire() override;
    void StopFire() override;
};

}  // namespace hl
