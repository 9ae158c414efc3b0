#pragma once
// The --bot player. It walks right, stops to shoot when an enemy is in front within reach, turns to
// shoot one that is close behind, steps back out of reach of the enemy ahead (earlier when its health is
// low), and waits for a blade or nail bed ahead to get out of its way. It collects the pickups on its
// way (walking on to one just ahead, stepping back to one just behind when that is safe), uses the HUD's
// items (the shield when an enemy is about to reach a hurt hero, a bomb strike on a crowd, slow motion
// for a boss) and buys bullets when its second gun has run dry. Headless runs play whole levels with it.
#include "platform/engine/Component.h"

#include <nlohmann/json_fwd.hpp>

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
        // The attack range of the nearest enemy ahead, and whether the hero can back off: the camera
        // leaves room and no blade or nail bed lies just behind (backing onto one trades a blow for a cut).
        float aheadReach = 0.0f;
        bool roomBehind = true;
        // The nearest live pickup ahead of and behind the hero (a large number when there is none).
        float pickupAhead = 1e9f;
        float pickupBehind = 1e9f;
        // Live enemies within a bomb strike's reach, and whether a boss is near.
        int crowd = 0;
        bool bossNear = false;
        // The HUD would take a tap on the item now: stock or price there, the effect not running.
        bool canShield = false;
        bool canBomb = false;
        bool canSlowMotion = false;
        // The second gun has run dry (the pistol is in hand again), and the coins the player holds.
        bool secondGunDry = false;
        int coins = 0;
        // How far the hero can still step back before the camera's edge stops it (a large number when
        // no camera holds it): a pickup further behind than that cannot be reached.
        float backRoom = 1e9f;
    };
    // What it does with the buttons.
    struct Intent {
        bool left = false;
        bool right = false;
        bool fire = false;
        bool shield = false;
        bool bomb = false;
        bool slowMotion = false;
        bool buyBullets = false;
    };
    // How often the bot used each item in the run.
    struct Used {
        int shield = 0;
        int bomb = 0;
        int slowMotion = 0;
        int bullets = 0;
    };
    // One decision; `dt` runs the step-back and bomb timers.
    Intent Decide(const View& view, float dt);

    // The bot's item uses in the current run, for the run report.
    static void FillReport(nlohmann::ordered_json& out);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    View Look(PlayerController* hero);
    bool HazardAhead(float heroX);
    bool HazardBehind(float heroX, float reach);
    void LookForPickups(float heroX, View& view);
    static void LookAtItems(View& view);
    void Press(const Intent& intent);
    // Plays the tutorial step on the overlay, if one is up; true when it did.
    bool PlayGuideStep();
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
    // Seconds spent stepping back for the pickup just behind (reset once none is just behind).
    float pickupBackTime_ = 0.0f;
    float bombWait_ = 0.0f;
    bool turning_ = false;
    Used used_;
    static inline HeroBot* instance_ = nullptr;
};

}  // namespace hl
