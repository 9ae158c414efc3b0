#pragma once
// A window onto a longer list: the content child slides along one axis inside a visible rectangle.
// It follows a drag, keeps the drag's speed after release and slows down, turns the mouse wheel into
// steps while there is room to scroll, rubber-bands past the ends and springs back, and scrolls to a
// place on request. Children outside the window are not drawn or pressed.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

namespace hl {

class UiScrollArea : public Component {
  public:
    enum class Axis { Vertical, Horizontal };

    Axis axis = Axis::Vertical;
    glm::vec2 windowSize{400.0f, 300.0f};  // the visible rectangle, centred on the object
    float contentLength = 0.0f;            // along the axis
    Transform* content = nullptr;          // the child that slides; its resting place is position 0
    float wheelStep = 60.0f;
    float deceleration = 4.0f;  // momentum lost per second (exponential)
    float springRate = 12.0f;   // how fast an overshoot returns (per second)
    float dragThreshold = 8.0f;  // canvas units a press must move before the area takes it over

    // 0 shows the start of the content; MaxPosition the end.
    float position() const { return position_; }
    float MaxPosition() const;
    float velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }
    bool CanScroll() const { return MaxPosition() > 0.0f; }

    void BeginDrag(glm::vec2 world);
    void Drag(glm::vec2 world);
    void EndDrag();
    // Wheel notches, up positive: up moves towards the start.
    void Wheel(float notches);
    // Jumps (or glides, when animated) to a position, clamped to the content.
    void ScrollTo(float position, bool animated = false);
    // The visible rectangle in world units.
    void WorldWindow(glm::vec2& min, glm::vec2& max) const;
    // How far along the axis a world motion goes (content moves with the pointer).
    float AlongAxis(glm::vec2 worldDelta) const;

    // Whether a scroll area above `t` hides the local rectangle [lo, hi] of `t` entirely (drawing skips it).
    static bool HidesRect(const Transform* t, glm::vec2 lo, glm::vec2 hi);
    // The nearest scroll area above `t`, or nullptr: its window clips what `t` draws.
    static const UiScrollArea* Above(const Transform* t);

    void Load(const Fields& fields) override;
    void Update() override;

  private:
    void Apply();

    float position_ = 0.0f;
    float velocity_ = 0.0f;
    bool dragging_ = false;
    glm::vec2 lastWorld_{0.0f};
    float target_ = -1.0f;  // a glide's end, or below 0 for none
    glm::vec3 contentRest_{0.0f};
    bool restKnown_ = false;
};

}  // namespace hl
