/*
 * Describes a box to physics as a world-space centre, angle and half extents, worked out from its
 * local size and its Transform.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"

namespace hl {

void BoxCollider::SetSize(const glm::vec3& s) {
    size_ = s;
    MarkShapeDirty();
}

void BoxCollider::Load(const Fields& f) {
    Collider::Load(f);
    glm::vec3 s = size_;
    if (f.Get("size", s)) {
        // Only x and y matter to the flat shape, so z is not checked. A rejected size leaves the
        // old one in place.
        if (s.x < 0.0f || s.y < 0.0f)
            f.Error("size", "must not be negative");
        else
            size_ = s;
    }
}

void BoxCollider::DescribeShape(Shape& out) const {
    const Transform* t = transform();
    const glm::vec3 c = t->TransformPoint(center());
    const glm::vec3 scale = t->lossyScale();
    out.kind = Shape::Kind::Box;
    out.center = {c.x, c.y};
    out.angle = AngleAboutZ(t->rotation());
    // Mirrored scales are negative, hence abs: size 2 by 1 with scale -3 by 1 gives half extents 3
    // and 0.5.
    out.halfExtents = glm::abs(glm::vec2(size_.x * scale.x, size_.y * scale.y)) * 0.5f;
}

}  // namespace hl
