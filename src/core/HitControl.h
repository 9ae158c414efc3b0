#pragma once
// Combo hits: every kill reopens a two-second window. While the chain grows the HUD shows the running
// kill count, and at the counts the HitData table lists a label pops up. When the window closes, or the
// level is won, a chain of n >= 3 kills pays n * (n - 1) - 2 points (4 + 6 + ... + (2n - 2)).
// The window counts game time and stands still while the run is paused.
#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"

namespace hl {

class GameObject;
class UiLabel;
class UiSprite;

class HitControl : public Component {
  public:
    static HitControl* Instance() { return instance_; }

    // Scene parts, found by name under the component's object.
    UiSprite* labelSprite = nullptr;  // "labelSprite"
    UiLabel* countText = nullptr;     // "countText"
    GameObject* hitNumGO = nullptr;   // "hitNumGO"

    float hitInterval = 2.0f;
    float calHitInterval = 2.0f;
    int killCount = 0;
    int addScore = 0;   // last bonus paid
    int tempScore = 0;  // score step of the last kill of the last paid chain (2n - 2)

    // What the run's report tells about combos.
    int chainsPaid = 0;
    int bestChain = 0;
    int bonusTotal = 0;

    static constexpr float kCountPopTime = 0.1f;
    static constexpr float kCountShowTime = 2.0f;
    static constexpr float kLabelPopTime = 0.3f;
    static constexpr float kLabelShowTime = 1.0f;

    // One kill (the enemy's death).
    void AddKillCount();
    // Pays the current chain's bonus when it has three kills or more; the chain itself is kept.
    void AddScore();
    // The level is won: the window stops for good and the running chain is paid, once.
    void Win();

    // Display.
    void ShowHit(int count);
    void ShowLabel(int count);
    void LabelScaleEnd();
    void ScaleOne();
    void HideHit();

    bool won() const { return won_; }

    void Load(const Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    Routine HitCountDown();
    // A pop made earlier in this frame and not yet started takes the new size as its start: several
    // kills in one frame (a bomb, a cleared road) make one tween, not one each.
    static bool Pending(const TweenHandle& pop);

    RoutineId countDown_ = 0;
    TweenHandle countPop_;
    TweenHandle labelPop_;
    // The scheduled hides, in game seconds (0: none); counted here rather than by named delayed calls
    // so that a burst of kills reschedules them without touching the heap.
    float hideHitLeft_ = 0.0f;
    float labelEndLeft_ = 0.0f;
    bool won_ = false;
    char countBuffer_[16] = {};

    static inline HitControl* instance_ = nullptr;
};

}  // namespace hl
