#pragma once
// A floating damage number: the hit's value rises a little over the enemy and goes back to
// "DropItemPool". Critical hits are larger, white and set off to the right; normal ones smaller and green.
#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

#include <glm/glm.hpp>

namespace hl {

class UiLabel;

class HurtShowItem : public Component {
  public:
    UiLabel* showText = nullptr;

    static constexpr glm::vec4 kNormalColor{71.0f / 255.0f, 1.0f, 171.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 kCriticalColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr glm::vec3 kNormalTextPos{0.0f, 13.0f, 0.0f};
    static constexpr glm::vec3 kCriticalTextPos{100.0f, 13.0f, 0.0f};
    static constexpr float kNormalScale = 0.8f;
    static constexpr float kCriticalScale = 1.2f;

    // Shows the value where the object stands and starts the rise (20 units in 0.5 s).
    void Show(int hurtvalue, bool isCritical);

    void Load(const Fields& fields) override;
    void OnDespawned(Pool* pool) override;

  private:
    TweenHandle rise_;
};

}  // namespace hl
