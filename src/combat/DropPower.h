#pragma once
// The energy orb of a kill: bursts out of the enemy's place on the HUD and flies into the energy bar.
#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

#include <glm/glm.hpp>

namespace hl {

class DropPower : public Component {
  public:
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};

    // The fruit's flight: to burst in 0.5 s, rest 0.5 s, to end in 1 s, rest 1 s, recycled.
    void Move(const glm::vec3& start, const glm::vec3& burst, const glm::vec3& end);

    void OnDespawned(Pool* pool) override;

  private:
    TweenHandle flight_;
};

}  // namespace hl
