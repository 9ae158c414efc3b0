#pragma once
// A box: `size` in the object's local units, centred on `center`.
#include "platform/physics/Collider.h"

namespace hl {

class BoxCollider : public Collider {
  public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& s);

    void Load(const Fields& f) override;

  protected:
    void DescribeShape(Shape& out) const override;

  private:
    glm::vec3 size_{1.0f};
};

}  // namespace hl
