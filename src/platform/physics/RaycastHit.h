#pragma once
// What a ray struck: the collider, the point on its surface, the surface normal there and the distance
// from the ray's origin. z of the point is the origin's.
#include <glm/glm.hpp>

namespace hl {

class Collider;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's body, if any
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace hl
