#pragma once
// The currency bar over the menus: stamina, coins and jewels, with coins and jewels counting to a new
// value, and the stamina clock that refills one point every recoverTime seconds up to the cap, also for
// the time the game was closed. The buttons beside the numbers open the shop and the stamina screen.
#include "frontend/EventLayer.h"
#include "frontend/UIBoxBase.h"
#include "progress/StrengthClock.h"

#include <optional>

namespace hl {

class UiLabel;

class PropertyDisplayControllor : public UIBoxBase {
  public:
    static inline PropertyDisplayControllor* Instance = nullptr;

    int strengthCount = 0;  // last shown values
    int coinCount = 0;
    int jewelCount = 0;
    int recoverTime = 300;
    int addStrengthEachTime = 1;
    int strengthRecoverLimit = 10;
    int countDownTime = 0;  // seconds left in the current step

    UiLabel* StrengthCountText = nullptr;
    UiLabel* StrengthRecoverCountTimeText = nullptr;
    UiLabel* CoinCountText = nullptr;
    UiLabel* JewelCountText = nullptr;

    void Init() override;
    void Show() override;
    void Hide() override;

    // Shows the current stamina, coins and jewels.
    void InitData();
    // The catch-up for the time that passed since the stored stamp; starts or stops the tick.
    void InitStrengthRecover();
    void ChangeStrength(int strength);
    // Both refresh the upgrade badges first (an upgrade may have become affordable or not), then count.
    void ChangeCoin(int coin);
    void ChangeJewel(int jewel);
    // The upgrade counts of the screens that show one: the hub's upgrade badge for its shown hero.
    static void RefreshUpgradeCounts();
    // Below the cap the tick runs (a fresh step if it was stopped); at the cap it stops.
    void CheckStrength(int strength);
    // One second of the clock.
    void StrengthRecoverCountDown();
    bool IsTicking() const;

    // Puts the bar on the touch layer the UI camera answers for the screen in front, so that it stays
    // usable over the screens that call it (character, weapon, shop, stamina). The screen in front is
    // read when the frame's module changes are done (LateUpdate), so callers may call it before or
    // after their own show or hide; nothing without a bar. ApplyLayer does it at once.
    static void ChangeLayer();
    void ApplyLayer();
    // The layer the bar takes for a touch layer: the UI and dialog layers; nothing for the others
    // (no touch at all, every layer, the guide), where the bar keeps its layer.
    static std::optional<int> LayerForTouch(EventLayer touch);
    // The touch layer of the screen under the tutorial step in front; nothing when no step is in front.
    static std::optional<EventLayer> TouchUnderTheGuide();

    void ShopOnClick();
    void StrengthOnClick();

    void OnEnable() override;
    // Fits the bar to the canvas width: narrower than it needs (4:3), it shrinks and keeps to the right
    // edge, clear of the screens' titles at the left.
    void LateUpdate() override;
    void FitToWidth(float width);
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    StrengthClock Clock() const;
    void StartTick();
    void StopTick();
    void ShowCountDown();
    Routine Tick();

    RoutineId tick_ = 0;
    bool ticking_ = false;  // below the cap: the clock runs
    bool subscribed_ = false;
    float fittedWidth_ = 0.0f;
    bool layerPending_ = false;
    float raisedZ_ = 0.0f;  // the bar's depth: in front of a dialog's backdrop while on its layer
    bool onDialog_ = false;    // on a dialog's layer
    bool underGuide_ = false;  // a tutorial step is in front
    void ApplyDepth();
};

}  // namespace hl
