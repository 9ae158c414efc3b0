#pragma once
// The physics scene: Box2D underneath, z ignored. Colliders and bodies register themselves; each
// fixed step syncs moved transforms, steps the world, writes bodies back and sends trigger events.
namespace hl {

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: sync transforms -> step -> write back -> trigger enter/exit.
    void Step(float dt);
};

}  // namespace hl
