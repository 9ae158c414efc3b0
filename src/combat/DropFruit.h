#pragma once
// A dropped fruit's icon on the HUD: it bursts out of the enemy's place, rests a moment, flies to the
// counter it belongs to and goes back to "DropItemPool".
#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

#include <glm/glm.hpp>

namespace hl {

class DropFruit : public Component {
  public:
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};

    // Restarts the flight: at start, to burst in 0.5 s, rest 0.5 s, to end in 1 s, rest 1 s, recycled.
    void Move(const glm::vec3& start, const glm::vec3& burst, const glm::vec3& end);

    // The flight of fruit and energy orbs (quintic ease-out legs); the object goes back to the drop pool
    // at its end. Any flight running under `handle` is stopped first.
    static void Fly(Component* owner, TweenHandle& handle, const glm::vec3& start, const glm::vec3& burst,
                    const glm::vec3& end);

    void OnDespawned(Pool* pool) override;

  private:
    TweenHandle flight_;
};

}  // namespace hl
