#pragma once
// The tutorial's overlay (module UIGuide, in both scenes): over the dimmed screen it shows a copy of one
// real button with a pointing hand and a speech bubble; pressing the copy does what the real button does
// and moves the tutorial on. Each step's completion is kept in the save ("UIGuide" → step → still to
// show). "跳过教程" on the overlay, after a second tap to confirm, marks every step done. The copy takes the
// look of the real button (its frame, icon and label) at the real button's place and size; the per-step
// facts (screen, button, hand, badge, price) are GuideStepCatalogue's.
#include "data/GuideDescData.h"
#include "frontend/UIBoxBase.h"
#include "progress/UIGuideType.h"

#include <nlohmann/json_fwd.hpp>

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace hl {

class GameObject;
class Transform;
class UiLabel;
class UiSprite;
class UiTouchable;
class WeaponItem;
struct GuideStepFacts;

class UIGuideControllor : public UIBoxBase {
  public:
    static inline UIGuideControllor* Instance = nullptr;

    static constexpr const char* kHandTweenId = "HandQuence";
    // A second tap on the attack step's copy within this time after a new step opened is ignored.
    static constexpr float kAttackReenableTime = 0.5f;
    // The weapon-change step stays this long before the bullet step replaces it.
    static constexpr float kChangeWeaponTime = 3.0f;

    GameObject* HandGO = nullptr;
    GameObject* BubbleContentTran = nullptr;
    UiLabel* TipText = nullptr;
    GameObject* GuideButton = nullptr;  // the copy of the real button
    UiSprite* guideButtonSprite = nullptr;
    UiTouchable* guideButtonTouch = nullptr;
    UiLabel* skipText = nullptr;
    GameObject* guideBadge = nullptr;  // the badge on the copy
    UiLabel* guideBadgeText = nullptr;
    GameObject* priceGroup = nullptr;  // "CoinType" and "JewelType", each with "CostCount"
    WeaponItem* weaponItemScr = nullptr;  // the weapon card of the select step

    // The bubble texts of the menu steps.
    static constexpr const char* newRoleTip1 = "快来试用满级\n铁拳";
    static constexpr const char* newRoleTip2 = "满级铁拳\n实力超强！";
    static constexpr const char* upgradeRoleTip1 = "升级加强力量！";
    static constexpr const char* upgradeRoleTip2 = "升到10级有特技哦";
    static constexpr const char* newWeaponTip1 = "进入武器库";
    static constexpr const char* newWeaponTip2 = "选择冒险猎手";
    static constexpr const char* newWeaponTip3 = "购买冒险猎手";
    static constexpr const char* newWeaponTip4 = "升级冒险猎手";

    // Enemies may walk: false for a new player until the in-run tutorial lets them.
    static bool IsZombieMove() { return isZombieMove_; }
    static void IsZombieMove(bool value) { isZombieMove_ = value; }

    UIGuideType GetGuideType() const { return guideType; }
    // A step is up on the overlay now.
    bool IsShowing() const { return showing_; }

    void Show(UIGuideType type);
    void Hide(UIGuideType type);
    void ShowBubbleTip(DirectionType direction, const std::string& tip, glm::vec3 showPos);
    void ShowHandAnim(DirectionType direction);

    // The copy's press, release and tap (the bot presses it through these too).
    void GuideButtonOnDown();
    void GuideButtonOnUp();
    void GuideButtonOnClick();
    // "跳过教程": the first tap asks, the second marks every step done.
    void SkipOnClick();
    static void SkipAll();
    // Opens every step again and makes the player new, so the next first level teaches again (the
    // settings screen's "重玩教程"); two saves.
    static void ReplayAll();
    // Marks one step done in the save (one save) and records it for the run report.
    static void MarkDone(UIGuideType type);

    // The real control a step teaches (nullptr when the scene has none).
    static GameObject* RealButtonOf(UIGuideType type);

    // The steps shown and done since the scene started, for the run report.
    static void FillReport(nlohmann::ordered_json& out);
    // The steps shown and done since the process started, in order across the scenes, and the numbered
    // steps of the first run's tutorial played (text and pointing ones alike).
    static void FillSessionReport(nlohmann::ordered_json& out);
    static void RecordRunStep(int step) { sessionRunSteps_.push_back(step); }
    // The analytics text of a step: its name, " max_level" and the challenge level.
    static std::string AnalyticsText(UIGuideType type, int challengeLevel);
    static const std::vector<UIGuideType>& ShownSteps() { return shown_; }
    static const std::vector<UIGuideType>& DoneSteps() { return done_; }
    static void ClearRecord();
    // The skip button and the bubble keep this far inside a screen narrower than 16:9.
    static constexpr float kScreenEdgeGap = 16.0f;
    static constexpr float kBubbleHalfWidth = 115.0f;

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override {}
    void Update() override;
    void OnDestroy() override;

  private:
    Routine ChangeWeaponThenBullet();
    void Close();
    void FailStep(UIGuideType type, const char* why);
    // Gives the copy the look, place and size of the real button (and its badge and price).
    void CopyLook(const GuideStepFacts& facts, GameObject* real);
    void ShowBadgeAndPrice(const GuideStepFacts& facts);
    // The press of a menu or run-end step's copy.
    void PressMenuStep(UIGuideType type);
    // After the select step: the buy step while it is open, else the upgrade step while it is open.
    void ShowNextWeaponStep();
    std::vector<GameObject*> copySprites_;
    std::vector<GameObject*> copyLabels_;
    UIGuideType guideType = UIGuideType::Null;
    UIGuideType pressedType_ = UIGuideType::Null;
    bool showing_ = false;
    bool bubbleGiven_ = false;  // a tip was set for the step about to show
    bool skipAsked_ = false;
    float reenableLeft_ = 0.0f;
    Transform* skipButton_ = nullptr;
    float skipAuthoredX_ = 0.0f;
    float skipHalfWidth_ = 0.0f;
    float skipFittedWidth_ = -1.0f;
    RoutineId changeWeapon_ = 0;
    static inline bool isZombieMove_ = true;
    static inline std::vector<UIGuideType> shown_;
    static inline std::vector<UIGuideType> done_;
    static inline std::vector<UIGuideType> sessionShown_;
    static inline std::vector<UIGuideType> sessionDone_;
    static inline std::vector<int> sessionRunSteps_;
};

}  // namespace hl
