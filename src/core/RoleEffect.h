#pragma once
// A slow breathing pulse of an object's scale: each axis shrinks by 0.1 and back, for as long as the
// object is enabled.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

namespace hl {

class RoleEffect : public Component {
  public:
    static constexpr float kPulse = 0.1f;
    static constexpr float kPulseTime = 1.5f;

    glm::vec3 originalScale{1.0f};
    glm::vec3 effectedScale{1.0f - kPulse};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool tweening_ = false;
};

}  // namespace hl
