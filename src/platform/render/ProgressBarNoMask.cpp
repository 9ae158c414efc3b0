#include "platform/render/ProgressBarNoMask.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace hl {

void ProgressBarNoMask::Stretch(GameObject* bar, float fraction) {
    if (!bar) return;
    Transform* t = bar->transform();
    glm::vec3 scale = t->localScale();
    // A zero-wide shape is no shape: an empty bar is hidden instead.
    if (fraction <= 0.0f) {
        bar->SetActive(false);
        return;
    }
    scale.x = fraction;
    t->SetLocalScale(scale);
    if (!bar->activeSelf()) bar->SetActive(true);
}

void ProgressBarNoMask::SetProgress(float value) {
    const float before = progress_;
    progress_ = std::clamp(value, 0.0f, 1.0f);
    if (progress_ < before) trailWait_ = trailDelay;
    // The trail only ever shows a loss; a refill (a boss's next life) takes it along at once.
    if (progress_ >= trail_) trail_ = progress_;
    Stretch(fill, progress_);
    Stretch(trail, trail_);
}

void ProgressBarNoMask::OnEnable() {
    // A bar shown again starts settled.
    trail_ = progress_;
    trailWait_ = 0.0f;
    Stretch(fill, progress_);
    Stretch(trail, trail_);
}

void ProgressBarNoMask::Update() {
    if (trail_ <= progress_) return;
    const float dt = Time::deltaTime();
    if (trailWait_ > 0.0f) {
        trailWait_ -= dt;
        return;
    }
    trail_ = std::max(progress_, trail_ - trailSpeed * dt);
    Stretch(trail, trail_);
}

void ProgressBarNoMask::Load(const Fields& fields) {
    if (fields.Has("fill")) fill = fields.GetObject("fill");
    if (fields.Has("trail")) trail = fields.GetObject("trail");
    fields.Get("trailDelay", trailDelay);
    fields.Get("trailSpeed", trailSpeed);
    float value = progress_;
    fields.Get("progress", value);
    SetProgress(value);
    trail_ = progress_;
    Stretch(trail, trail_);
}

}  // namespace hl
