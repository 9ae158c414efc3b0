/*
 * Keeps the state common to all collider shapes and registers them with the physics world while
 * enabled. Changes to the centre or trigger flag only mark the shape dirty; the Box2D fixture is
 * not touched here. Bounds and angles reduce the 3D object to the x-y plane.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <cmath>

namespace hl {
namespace {
// Raised before use, so the first collider gets id 1.
uint32_t g_nextColliderId = 0;
}

Collider::Collider() : id_(++g_nextColliderId) {}

Collider::~Collider() {
    // A collider without a slot has nothing to be forgotten. The engine may already be gone at
    // this point, hence Current() with a check.
    if (slot_ == kNoSlot) return;
    if (Engine* e = Engine::Current()) e->physics().ForgetCollider(this);
}

void Collider::SetCenter(const glm::vec3& c) {
    center_ = c;
    shapeDirty_ = true;
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeDirty_ = true;
}

Rigidbody* Collider::attachedRigidbody() const {
    return PhysicsWorld::FindBody(this);
}

// Uses the Box2D body's own placement, not the Transform's, and gives the box no depth: both
// corners share the object's z. Without a fixture it shrinks to the object's position.
void Collider::GetBounds(glm::vec3& min, glm::vec3& max) const {
    const float z = transform() ? transform()->position().z : 0.0f;
    if (!fixture_) {
        min = max = transform() ? transform()->position() : glm::vec3(0.0f);
        return;
    }
    b2AABB box;
    fixture_->GetShape()->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
    min = {box.lowerBound.x, box.lowerBound.y, z};
    max = {box.upperBound.x, box.upperBound.y, z};
}

// Radians, from where the x axis points in the x-y plane. If that axis has almost no length there,
// the up axis is used less a quarter turn: up at 120 degrees means an angle of 30.
float Collider::AngleAboutZ(const glm::quat& q) {
    glm::vec3 right = q * glm::vec3(1, 0, 0);
    if (right.x * right.x + right.y * right.y > 1e-8f) return std::atan2(right.y, right.x);
    // Turned a quarter about y: the side view sees the object edge-on; read the angle from its up axis.
    glm::vec3 up = q * glm::vec3(0, 1, 0);
    return std::atan2(up.y, up.x) - 1.57079632679f;
}

void Collider::Load(const Fields& f) {
    f.Get("center", center_);
    f.Get("isTrigger", isTrigger_);
    shapeDirty_ = true;
}

void Collider::OnEnable() {
    Engine::Get().physics().AddCollider(this);
}

void Collider::OnDisable() {
    Engine::Get().physics().RemoveCollider(this);
}

}  // namespace hl
