/*
 * Describes a circle in world space from a local centre and radius, and marks the shape dirty when
 * the radius is set from code.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace hl {

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    MarkShapeDirty();
}

void SphereCollider::Load(const Fields& f) {
    Collider::Load(f);
    float r = radius_;
    if (f.Get("radius", r)) {
        if (r < 0.0f)
            f.Error("radius", "must not be negative");
        else
            radius_ = r;
    }
}

void SphereCollider::DescribeShape(Shape& out) const {
    const Transform* t = transform();
    const glm::vec3 c = t->TransformPoint(center());
    const glm::vec3 scale = t->lossyScale();
    out.kind = Shape::Kind::Circle;
    out.center = {c.x, c.y};
    out.angle = 0.0f;
    // Radius 0.5 under scale (2, -3) gives 1.5; the absolute values keep mirrored objects from
    // getting a negative radius.
    out.radius = std::fabs(radius_) * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

}  // namespace hl
