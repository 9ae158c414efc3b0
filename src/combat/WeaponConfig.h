#pragma once
// Where a weapon set's guns sit for one hero model: per hand the gun, its world placement before it is
// attached to the hand (the set's root stands at the origin), and its muzzle offset.
#include <glm/glm.hpp>

#include <string>

namespace hl {

class Transform;

struct WeaponConfig {
    // The hero model's template name this placement is for.
    std::string name;
    Transform* leftWeapon = nullptr;
    glm::vec3 leftWeaponPos{0.0f};
    // Local rotation as Euler angles in degrees.
    glm::vec3 leftWeaponRotation{0.0f};
    glm::vec3 leftWeaponScale{1.0f};
    // Becomes that gun's firePos.
    glm::vec3 leftFirePos{0.0f};
    Transform* rightWeapon = nullptr;
    glm::vec3 rightWeaponPos{0.0f};
    glm::vec3 rightWeaponRotation{0.0f};
    glm::vec3 rightWeaponScale{1.0f};
    glm::vec3 rightFirePos{0.0f};
};

}  // namespace hl
