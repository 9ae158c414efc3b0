#pragma once
// The physics scene: Box2D underneath, z ignored. Colliders and bodies register themselves; each
// fixed step syncs moved transforms, steps the world, writes bodies back and sends trigger events.
#include "platform/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class b2Body;
class b2Fixture;
class b2World;

namespace hl {

class Collider;
class CollisionFilter;
class Rigidbody;
class Transform;
class TriggerTracker;

class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: sync transforms -> step -> write back -> trigger enter/exit.
    void Step(float dt);

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& g);  // default (0, -9.81)

    // Layers that never meet: no solid contacts and no trigger events between them.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // Queries over enabled colliders on active objects whose layer is in the mask (see Physics).
    int OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask, bool includeTriggers,
                      std::vector<Collider*>& out);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 uint32_t layerMask, bool includeTriggers);
    int RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   std::vector<RaycastHit>& out, uint32_t layerMask, bool includeTriggers);

    // Brings Box2D up to date with the scene: new and moved bodies and colliders, changed shapes.
    // Runs before every step and query; cheap when nothing moved.
    void Sync();

    int colliderCount() const { return registeredColliders_; }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int touchingPairCount() const;
    bool IsTouching(const Collider* a, const Collider* b) const;

  private:
    friend class Collider;
    friend class Rigidbody;
    friend class TriggerTracker;

    struct Slot {
        Collider* collider = nullptr;
        uint32_t id = 0;
    };
    struct FixtureCollector;
    struct RayCollector;
    // One collider in the trigger pass's broad phase: its box this step and, for the shapes the pass
    // tests itself, the shape. Kept sorted by left edge from step to step.
    struct SweepEntry {
        enum class Kind : uint8_t { Other, Box, Circle };
        float minX, maxX, minY, maxY;  // around the shape and its skin, widened by a margin
        glm::vec2 lo, hi;              // Box: the box without its skin; Circle: the centre in lo
        float radius;                  // the skin (boxes) or the radius (circles)
        Kind kind;
        Collider* c;
        uint32_t slot, id;
    };

    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void ForgetCollider(Collider* c);  // the collider is being deleted
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void MarkShapesDirty(Rigidbody* rb);
    bool IsAlive(uint32_t slot, uint32_t id) const;

    void SyncBody(Rigidbody* rb);
    void SyncCollider(Collider* c);
    void DropFixture(Collider* c);
    void Detach(Collider* c);
    static Rigidbody* FindBody(const Collider* c);
    static void MarkSubtree(Transform* t);
    void WriteBack();
    void FindOverlaps();
    void RefreshSweep();
    static void Measure(SweepEntry& e);
    static bool Overlap(const SweepEntry& a, const SweepEntry& b);
    bool Accepts(const Collider* c, uint32_t layerMask, bool includeTriggers) const;
    static void WakeContacts(b2Body* body);

    std::unique_ptr<CollisionFilter> filter_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<TriggerTracker> triggers_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Rigidbody*> bodies_;    // in the order they were enabled
    std::vector<Rigidbody*> moved_;     // scratch for WriteBack
    std::vector<b2Fixture*> fixtures_;  // scratch for AABB queries
    std::vector<SweepEntry> sweep_;     // the trigger pass's broad phase
    int registeredColliders_ = 0;
};

}  // namespace hl
