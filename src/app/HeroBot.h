#pragma once
// The --bot player. It walks right, stops to shoot when an enemy is in front within reach, turns to
// shoot one that is close behind, steps back out of reach of the enemy ahead (earlier when its health is
// low), and
// waits for a blade or nail bed ahead to get out of its way. Headless runs play whole levels with it.
#include "platform/engine/Component.h"

#include <utility>
#include <vector>

namespace hl {

class Collider;
class PlayerController;

class HeroBot : public Component {
  public:
    static bool enabled;

    // What the bot sees: the distance to the nearest live enemy ahead of and behind the hero (a large
    // number when there is none), the share of health left and which way the hero faces.
    struct View {
        float ahead = 1e9f;
        float behind = 1e9f;
        float health = 1.0f;
        bool facesRight = true;
        // A blade or nail bed just ahead is in the hero's way, or on its way into it.
        bool hazardAhead = false;
        // The attack range of the nearest enemy ahead, and whether the camera leaves room to back off.
        float aheadReach = 0.0f;
        bool roomBehind = true;
    };
    // What it does with the buttons.
    struct Intent {
        bool left = false;
        bool right = false;
        bool fire = false;
    };
    // One decision; `dt` runs the step-back timer.
    Intent Decide(const View& view, float dt);

    void Update() override;

  private:
    View Look(PlayerController* hero);
    bool HazardAhead(float heroX);
    // Where each nearby obstacle's contact area reached last frame (bottom, top), to tell which way it moves.
    struct Span {
        float bottom = 0.0f;
        float top = 0.0f;
    };
    // The few obstacles near the hero, this frame and last; kept between frames so looking allocates nothing.
    std::vector<std::pair<const Collider*, Span>> spans_;
    std::vector<std::pair<const Collider*, Span>> lastSpans_;
    std::vector<Collider*> hits_;
    float retreatLeft_ = 0.0f;
    bool turning_ = false;
};

}  // namespace hl
