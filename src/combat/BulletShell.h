#pragma once
// One ejected shell: thrown at Eject, pulled down by gravity, spinning, back to its pool after lifeTime.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

namespace hl {

class BulletShell : public Component {
  public:
    // Template fields of the same names.
    float lifeTime = 0.6f;
    float gravity = 30.0f;
    glm::vec2 throwSpeed{4.0f, 7.0f};  // backwards, up
    float spin = 720.0f;               // degrees per second

    bool isActive = false;
    float activeTime = 0.0f;
    glm::vec3 velocity{0.0f};

    void Eject(bool facesRight);
    void LateUpdate() override;
    void Load(const Fields& fields) override;
};

}  // namespace hl
