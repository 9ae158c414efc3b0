#pragma once
// A horizontal bar that shows a fraction (a boss's health, say) by the length of its fill. The art is
// data: the template's children draw the frame and the fill (shapes or sprites anchored at their left
// end), and the bar stretches the fill's x scale to the progress. An optional trail behind the fill
// waits a moment after a drop and then drains after it, so a hit shows how much it took.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

namespace hl {

class GameObject;

class ProgressBarNoMask : public Component {
  public:
    // The child whose x scale is the progress; an empty bar hides it.
    GameObject* fill = nullptr;
    // The child that follows the fill down after trailDelay seconds at trailSpeed (fractions per second).
    GameObject* trail = nullptr;
    float trailDelay = 0.35f;
    float trailSpeed = 0.8f;

    // 0 empty .. 1 full.
    float progress() const { return progress_; }
    float trailProgress() const { return trail_; }
    void SetProgress(float value);

    // The box the bar's art covers in the world, as if full (frame, fill and icon); false when it has no
    // art.
    bool ArtBounds(glm::vec2& lo, glm::vec2& hi);
    // Moves the bar the least it takes for its art to lie within lo..hi (a box wider than that is
    // centred on it instead): a bar placed by something near the edge of the screen stays on it.
    void KeepWithin(glm::vec2 lo, glm::vec2 hi);

    void OnEnable() override;
    void Update() override;
    // Fields: "progress", "fill" and "trail" (object paths), "trailDelay", "trailSpeed".
    void Load(const Fields& fields) override;

  private:
    static void Stretch(GameObject* bar, float fraction);

    float progress_ = 1.0f;
    float trail_ = 1.0f;
    float trailWait_ = 0.0f;
};

}  // namespace hl
