#pragma once
// A circle (a sphere seen side-on): `radius` in the object's local units, scaled by the larger of the
// transform's x and y scale.
#include "platform/physics/Collider.h"

namespace hl {

class SphereCollider : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float r);

    void Load(const Fields& f) override;

  protected:
    void DescribeShape(Shape& out) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace hl
