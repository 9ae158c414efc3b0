#pragma once
// Scene queries on the running engine's physics world. They see enabled colliders on active objects
// whose layer is in the mask (bit i = layer i), triggers included unless asked otherwise. Results are
// ordered: overlaps by collider creation, ray hits by distance. z is ignored.
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace hl {

class Collider;

enum class QueryTriggers { Collide, Ignore };

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Colliders touching the circle; `out` is cleared first. Returns how many.
    static int OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                             std::vector<Collider*>& out, QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                uint32_t layerMask = LayerMask::kAll,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    // The nearest hit along the ray (x, y of `direction`; its length does not matter). A ray that starts
    // inside a shape does not hit that shape.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        RaycastHit& hit, uint32_t layerMask = LayerMask::kAll,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // Every hit along the ray, nearest first; `out` is cleared first. Returns how many.
    static int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          std::vector<RaycastHit>& out, uint32_t layerMask = LayerMask::kAll,
                          QueryTriggers triggers = QueryTriggers::Collide);

    // Layers that never meet: no solid contacts and no trigger events.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& g);
};

}  // namespace hl
