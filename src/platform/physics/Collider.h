#pragma once
// A shape on an object. It belongs to the nearest enabled Rigidbody on its own object or an ancestor
// and moves with that body; without one it is a static collider. Triggers report overlaps
// (OnTriggerEnter/OnTriggerExit) instead of blocking. Sizes follow the transform's scale in x and y;
// z is ignored.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

class b2Body;
class b2Fixture;

namespace hl {

class Rigidbody;

class Collider : public Component {
  public:
    ~Collider() override;

    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& c);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The nearest enabled Rigidbody on this object or an ancestor; nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape (x, y; z is the transform's). Zero size while not in the world.
    void GetBounds(glm::vec3& min, glm::vec3& max) const;

    // The turn about z of a rotation as seen side-on (a half turn about y, a flipped figure, reads as pi).
    static float AngleAboutZ(const glm::quat& q);

    // Creation order; the tie-break that keeps trigger events and query results in a stable order.
    uint32_t id() const { return id_; }

    void Load(const Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // The shape in world space, before it is placed on a body.
    struct Shape {
        enum class Kind { Box, Circle };
        Kind kind = Kind::Box;
        glm::vec2 center{0.0f};
        float angle = 0.0f;  // radians about z
        glm::vec2 halfExtents{0.0f};
        float radius = 0.0f;
    };

  protected:
    Collider();
    // The world shape from the transform's current matrix and the collider's own size fields.
    virtual void DescribeShape(Shape& out) const = 0;
    // Size fields changed: the fixture is rebuilt before the next step or query.
    void MarkShapeDirty() { shapeDirty_ = true; }

  private:
    friend class PhysicsWorld;
    friend class TriggerTracker;

    glm::vec3 center_{0.0f};
    bool isTrigger_ = false;
    uint32_t id_;

    // Kept by PhysicsWorld.
    static constexpr uint32_t kNoSlot = 0xFFFFFFFFu;
    uint32_t slot_ = kNoSlot;   // for the collider's whole life once it first joined the world
    bool registered_ = false;   // enabled on an active object: part of the world
    bool attachDirty_ = false;  // its owning body may have changed
    bool shapeDirty_ = false;
    uint64_t syncedStamp_ = 0;        // transform stamp when the fixture was last placed
    Rigidbody* rigidbody_ = nullptr;  // the body its fixture lives on
    b2Body* staticBody_ = nullptr;    // its own body while it has no Rigidbody
    b2Fixture* fixture_ = nullptr;
    Shape placed_;  // the fixture's shape, relative to its body
    bool placedTrigger_ = false;
    bool inSweep_ = false;  // on the trigger pass's sorted list
};

}  // namespace hl
