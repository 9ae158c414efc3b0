/*
 * Shows a fraction as the x scale of a fill child, with an optional trail child that lags behind
 * losses. SetProgress changes the value and resizes both children at once; Update then drains the
 * trail towards the fill once its wait has run out. Both go through Stretch, which hides a child
 * at zero. ArtBounds measures the art with the two children briefly set to full length, and
 * KeepWithin uses that box to shift the whole bar.
 */
#include "platform/render/ProgressBarNoMask.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <vector>

namespace hl {

void ProgressBarNoMask::Stretch(GameObject* bar, float fraction) {
    if (!bar) return;
    Transform* t = bar->transform();
    glm::vec3 scale = t->localScale();
    // A zero-wide shape is no shape: an empty bar is hidden instead.
    if (fraction <= 0.0f) {
        // The x scale keeps its last non-zero value here; the next positive fraction overwrites it
        // and shows the child again.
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
    // Each further drop restarts the wait. With the defaults, a fall from 1.0 to 0.7 holds the
    // trail for 0.35 s, then drains 0.3 at 0.8 per second, about 0.375 s.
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
        // The frame that uses up the wait does not drain; draining starts on the next Update.
        return;
    }
    trail_ = std::max(progress_, trail_ - trailSpeed * dt);
    Stretch(trail, trail_);
}

bool ProgressBarNoMask::ArtBounds(glm::vec2& lo, glm::vec2& hi) {
    // Measured at full length, so that the box does not shrink (and the bar wander) as it drains.
    glm::vec3 fillScale(1.0f), trailScale(1.0f);
    // Real scales are saved first and put back after the walk, so every path between must reach
    // the restore below.
    if (fill) fillScale = fill->transform()->localScale();
    if (trail) trailScale = trail->transform()->localScale();
    if (fill) fill->transform()->SetLocalScale({1.0f, fillScale.y, fillScale.z});
    if (trail) trail->transform()->SetLocalScale({1.0f, trailScale.y, trailScale.z});

    bool any = false;
    lo = glm::vec2(0.0f);
    hi = glm::vec2(0.0f);
    // Walked in place: the bar is measured every frame it is on screen.
    gameObject()->ForEachComponentInChildren<RenderComponent>(
        [&](RenderComponent* piece) {
            glm::vec2 size, pivot;
            if (auto* sprite = dynamic_cast<SpriteRenderer*>(piece)) {
                size = sprite->size;
                pivot = sprite->pivot;
            } else if (auto* shape = dynamic_cast<ShapeRenderer*>(piece)) {
                size = shape->size;
                pivot = shape->pivot;
            } else {
                return;
            }
            // The pivot is a fraction of the size. All four corners are transformed because a
            // rotated piece can have its extremes at any of them.
            const glm::vec2 a = -pivot * size, b = a + size;
            for (glm::vec2 c : {a, b, glm::vec2(a.x, b.y), glm::vec2(b.x, a.y)}) {
                const glm::vec2 w(piece->transform()->TransformPoint(glm::vec3(c, 0.0f)));
                lo = any ? glm::min(lo, w) : w;
                hi = any ? glm::max(hi, w) : w;
                any = true;
            }
        },
        true);
    if (fill) fill->transform()->SetLocalScale(fillScale);
    if (trail) trail->transform()->SetLocalScale(trailScale);
    return any;
}

void ProgressBarNoMask::KeepWithin(glm::vec2 lo, glm::vec2 hi) {
    glm::vec2 artLo, artHi;
    if (!ArtBounds(artLo, artHi)) return;
    glm::vec3 at = transform()->position();
    for (int axis = 0; axis < 2; ++axis) {
        float shift = 0.0f;
        // Art spanning 2..8 in a range of 1..5 is too wide, so it shifts by 0.5 * (6 - 10) = -2
        // and ends centred on 3.
        if (artHi[axis] - artLo[axis] > hi[axis] - lo[axis])
            shift = 0.5f * ((lo[axis] + hi[axis]) - (artLo[axis] + artHi[axis]));
        else if (artLo[axis] < lo[axis])
            shift = lo[axis] - artLo[axis];
        else if (artHi[axis] > hi[axis])
            shift = hi[axis] - artHi[axis];
        at[axis] += shift;
    }
    transform()->SetPosition(at);
}

void ProgressBarNoMask::Load(const Fields& fields) {
    if (fields.Has("fill")) fill = fields.GetObject("fill");
    if (fields.Has("trail")) trail = fields.GetObject("trail");
    fields.Get("trailDelay", trailDelay);
    fields.Get("trailSpeed", trailSpeed);
    float value = progress_;
    fields.Get("progress", value);
    // Runs after the children and trail settings are read, since it stretches them. The trail is
    // then set level, so loading a lower value does not play as a hit.
    SetProgress(value);
    trail_ = progress_;
    Stretch(trail, trail_);
}

}  // namespace hl
