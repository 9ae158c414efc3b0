/*
 * Forwards static calls to the physics world of the running engine and keeps no state of its own.
 * The world is fetched anew on each call, and the overlap and ray queries bring it up to date with
 * the scene's transforms before they look, so a move made just before a query is seen.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace hl {
namespace {
PhysicsWorld& World() {
    return Engine::Get().physics();
}
bool WithTriggers(QueryTriggers t) {
    return t == QueryTriggers::Collide;
}
}  // namespace

int Physics::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                           std::vector<Collider*>& out, QueryTriggers triggers) {
    return World().OverlapSphere(center, radius, layerMask, WithTriggers(triggers), out);
}

// Builds a new vector on each call; the form that fills a caller's vector can reuse its storage,
// which suits queries made every frame.
std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
    std::vector<Collider*> out;
    World().OverlapSphere(center, radius, layerMask, WithTriggers(triggers), out);
    return out;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask, QueryTriggers triggers) {
    return World().Raycast(origin, direction, maxDistance, hit, layerMask, WithTriggers(triggers));
}

int Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        std::vector<RaycastHit>& out, uint32_t layerMask, QueryTriggers triggers) {
    return World().RaycastAll(origin, direction, maxDistance, out, layerMask, WithTriggers(triggers));
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return World().GetIgnoreLayerCollision(layerA, layerB);
}

glm::vec3 Physics::gravity() {
    return World().gravity();
}

// The world also wakes its bodies here, so sleeping ones respond to the new gravity.
void Physics::SetGravity(const glm::vec3& g) {
    World().SetGravity(g);
}

}  // namespace hl
