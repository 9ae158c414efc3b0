#pragma once
// Which layers meet. Solid contacts between two layers are dropped when the pair is ignored, and so
// are trigger pairs. Triggers never make Box2D contacts at all: the world finds their overlaps itself.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>

namespace hl {

class CollisionFilter : public b2ContactFilter {
  public:
    CollisionFilter();

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool IsIgnored(int a, int b) const;

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  private:
    std::array<uint32_t, 32> ignored_{};  // bit j of row i: layers i and j do not meet
};

}  // namespace hl
