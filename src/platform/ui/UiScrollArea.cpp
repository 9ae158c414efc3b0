/*
 * Turns drags, wheel steps and scroll requests into one position along an axis and shifts the
 * content object by it. Drag and an immediate ScrollTo move the content at once; an animated
 * ScrollTo only sets a target, and Update carries out glides, the return from an overshoot and
 * momentum. Calls run BeginDrag, Drag, EndDrag, and Update stands still in between. The static
 * helpers let drawing code ask about the areas above an object.
 */
#include "platform/ui/UiScrollArea.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace hl {

// Content of 500 in a window of 300 gives 200; content shorter than the window gives 0, which also
// keeps the clamp in ScrollTo valid.
float UiScrollArea::MaxPosition() const {
    const float visible = axis == Axis::Vertical ? windowSize.y : windowSize.x;
    return std::max(0.0f, contentLength - visible);
}

void UiScrollArea::WorldWindow(glm::vec2& min, glm::vec2& max) const {
    const glm::vec3 a = transform()->TransformPoint(glm::vec3(-windowSize * 0.5f, 0.0f));
    const glm::vec3 b = transform()->TransformPoint(glm::vec3(windowSize * 0.5f, 0.0f));
    min = glm::min(glm::vec2(a), glm::vec2(b));
    max = glm::max(glm::vec2(a), glm::vec2(b));
}

float UiScrollArea::AlongAxis(glm::vec2 d) const {
    // A list scrolls on when it is pushed up (vertical) or left (horizontal).
    return axis == Axis::Vertical ? d.y : -d.x;
}

// Tests every scroll area above, so nested windows each get a say. A rectangle that only touches a
// window's edge counts as hidden.
bool UiScrollArea::HidesRect(const Transform* t, glm::vec2 lo, glm::vec2 hi) {
    const glm::vec2 a = glm::vec2(t->TransformPoint(glm::vec3(lo, 0.0f)));
    const glm::vec2 b = glm::vec2(t->TransformPoint(glm::vec3(hi, 0.0f)));
    const glm::vec2 min = glm::min(a, b), max = glm::max(a, b);
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        const auto* area = p->gameObject()->GetComponent<UiScrollArea>();
        if (!area) continue;
        glm::vec2 wmin, wmax;
        area->WorldWindow(wmin, wmax);
        if (max.x <= wmin.x || min.x >= wmax.x || max.y <= wmin.y || min.y >= wmax.y) return true;
    }
    return false;
}

const UiScrollArea* UiScrollArea::Above(const Transform* t) {
    for (const Transform* p = t->parent(); p; p = p->parent())
        if (const auto* area = p->gameObject()->GetComponent<UiScrollArea>()) return area;
    return nullptr;
}

void UiScrollArea::BeginDrag(glm::vec2 world) {
    dragging_ = true;
    velocity_ = 0.0f;
    // Drops a running glide, which would otherwise resume after the release.
    target_ = -1.0f;
    lastWorld_ = world;
}

void UiScrollArea::Drag(glm::vec2 world) {
    if (!dragging_) return;
    float delta = AlongAxis(world - lastWorld_);
    lastWorld_ = world;
    // Past either end the content follows at half the pointer's pace.
    if (position_ < 0.0f || position_ > MaxPosition()) delta *= 0.5f;
    position_ += delta;
    const float dt = Time::unscaledDeltaTime();
    // Averaging with the old speed evens out jerky frames: from rest, 10 units in 0.02 s is 500
    // per second and stores 250. A zero frame time is left out to avoid dividing by it.
    if (dt > 0.0f) velocity_ = glm::mix(velocity_, delta / dt, 0.5f);
    Apply();
}

void UiScrollArea::EndDrag() {
    // The velocity stays, and Update coasts on it from the next frame.
    dragging_ = false;
}

void UiScrollArea::Wheel(float notches) {
    if (!CanScroll() || notches == 0.0f) return;
    ScrollTo(position_ - notches * wheelStep, false);
}

void UiScrollArea::ScrollTo(float position, bool animated) {
    const float p = std::clamp(position, 0.0f, MaxPosition());
    velocity_ = 0.0f;
    if (animated) {
        // The clamp keeps a target at 0 or above, so -1 can stand for no glide.
        target_ = p;
        return;
    }
    target_ = -1.0f;
    position_ = p;
    Apply();
}

void UiScrollArea::Update() {
    if (dragging_) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    const float max = MaxPosition();
    // The share of the gap closed this frame, independent of frame rate: at rate 12 and 1/60 s it
    // is about 0.18.
    const float spring = 1.0f - std::exp(-springRate * dt);
    if (target_ >= 0.0f) {
        position_ += (target_ - position_) * spring;
        if (std::abs(target_ - position_) < 0.5f) position_ = target_, target_ = -1.0f;
    } else if (position_ < 0.0f || position_ > max) {
        const float edge = position_ < 0.0f ? 0.0f : max;
        // Momentum ends here, or it would carry on once the content is back at the edge.
        velocity_ = 0.0f;
        position_ += (edge - position_) * spring;
        if (std::abs(edge - position_) < 0.5f) position_ = edge;
    } else if (velocity_ != 0.0f) {
        // Coasting covers roughly velocity / deceleration, so 400 at 4 runs about 100 units. Past
        // an end, the branch above takes over on the next update.
        position_ += velocity_ * dt;
        velocity_ *= std::exp(-deceleration * dt);
        if (std::abs(velocity_) < 5.0f) velocity_ = 0.0f;
    } else {
        return;
    }
    Apply();
}

void UiScrollArea::Apply() {
    if (!content) return;
    // The resting place is read once, before the first move; reading it later would add the offset
    // twice.
    if (!restKnown_) {
        contentRest_ = content->localPosition();
        restKnown_ = true;
    }
    glm::vec3 p = contentRest_;
    if (axis == Axis::Vertical) p.y += position_;
    else p.x -= position_;
    content->SetLocalPosition(p);
}

void UiScrollArea::Load(const Fields& fields) {
    std::string a;
    if (fields.Get("axis", a)) {
        if (a == "vertical") axis = Axis::Vertical;
        else if (a == "horizontal") axis = Axis::Horizontal;
        else fields.Error("axis", "is \"vertical\" or \"horizontal\", not '" + a + "'");
    }
    fields.Get("windowSize", windowSize);
    fields.Get("contentLength", contentLength);
    fields.Get("wheelStep", wheelStep);
    if (GameObject* go = fields.GetObject("content")) content = go->transform();
}

}  // namespace hl
