#pragma once
// The character screen: a carousel of the heroes (arrows, a swipe, page dots) on the left, and on the
// right the shown hero's title, its health, speed and violent time (this level -> the next, with bars),
// its two level skills and one button that unlocks it or buys its next level. A hero not owned is shown
// with its level-1 values. In a run it is opened from the revive offer on the played hero only: the
// arrows are greyed and the swipe area is off.
//
// The screen keeps its own list of the owned ids (one per hero type, type x 100 when not owned) and
// follows PlayerData.UpdateModelChangeEvent, so a hero granted elsewhere reaches it too; the hero just
// unlocked or upgraded becomes the selected one. Each unlock or upgrade is saved at once.
#include "frontend/UIBoxBase.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace hl {

class AnimatorManager;
class GameObject;
class PagePoint;
class UiLabel;
class UiSprite;
class UiTouchable;

class CharacterDetailControllor : public UIBoxBase {
  public:
    static inline CharacterDetailControllor* Instance = nullptr;
    // A swipe turns the carousel when the pointer travels more than this many screen pixels.
    static constexpr float kSwipePixels = 30.0f;

    std::vector<int> playerModelStateIds;
    std::vector<int> modelAllStateIds;
    int modelCount = 0;
    int modelIndex = 0;
    int iCurModelId = 0;
    int modelType = 0, modelLevel = 0, maxLevel = 0, midLevel = 0, showModelId = 0, maxModelId = 0;
    std::string upgradeType;
    int upgradeCount = 0;
    std::vector<GameObject*> modelTranArr;
    std::vector<AnimatorManager*> modelAnimArr;
    glm::vec2 downPos{0.0f}, upPos{0.0f};
    // The hero figures' scale on the screen (a world unit becomes this many canvas units).
    float modelScale = 50.0f;

    // One price: its group (shown for its currency), the currency icon and the amount.
    struct PriceGroup {
        GameObject* group = nullptr;
        UiSprite* icon = nullptr;
        UiLabel* count = nullptr;
    };
    // One stat: the text and the bars of this level and of the next.
    struct StatRow {
        UiLabel* text = nullptr;
        UiSprite* curBar = nullptr;
        UiSprite* nextBar = nullptr;
    };
    struct SkillBlock {
        UiLabel* name = nullptr;
        UiLabel* desc = nullptr;
        UiLabel* label = nullptr;
        UiSprite* icon = nullptr;
    };

    Transform* LeftContent = nullptr;
    Transform* RightContent = nullptr;
    Transform* modelContainer = nullptr;
    GameObject* SlideArea = nullptr;
    UiTouchable* leftButton = nullptr;
    UiTouchable* rightButton = nullptr;
    GameObject* goZaohuanButton = nullptr;
    GameObject* UpgradeContent = nullptr;
    GameObject* goMaxLevelButton = nullptr;
    PriceGroup zaohuanCoin, zaohuanJewel, upgradeCoin, upgradeJewel;
    UiLabel* UpgradeCountText = nullptr;
    UiLabel* ZaohuanCountText = nullptr;
    UiLabel* titleText = nullptr;
    StatRow stats[3];  // health, speed, violent time
    SkillBlock skills[2];
    PagePoint* pagePoint = nullptr;

    // "c->n" below the top level, "c" at it; numbers in their short general form (up to 7 digits).
    static std::string StatText(float c, float n, bool atMax);
    // The bars of a stat at c now, n next and m at the top level, over a base of 0.9 c: (c - b) / (m - b)
    // and (n - b) / (m - b), both full at the top level (or when the top is not above the base).
    static std::pair<float, float> BarRatios(float c, float n, float m, bool atMax);
    // The two skills' activation labels at `level`.
    static std::pair<std::string, std::string> SkillLabels(int level, int midLevel, int maxLevel);
    // The group a price shows in: the coin group for exactly "Coin", else the jewel group; its icon.
    static bool IsCoinPrice(const std::string& costType) { return costType == "Coin"; }
    static std::string PriceIcon(const std::string& costType);

    // The shown entry; the openers call it before showing the screen.
    void SetModelIndex(int index);
    // The entry of a hero type (the openers pass the shown or played hero), or 0.
    int IndexOfModel(int modelId) const;

    void ZaohuanOnClick();
    void UpgradeOnClick();
    void LeftOnClick() { TurnToLeft(); }
    void RightOnClick() { TurnToRight(); }
    void SlideOnDown(glm::vec2 screen);
    void SlideOnUp(glm::vec2 screen);
    void BackOnClick();
    void UpgradeModel(int modelId);

    // Unlocks or upgrades the shown hero for the price last shown; false when it could not be paid.
    bool ZaohuanEvent();
    void TurnToLeft();
    void TurnToRight();
    void SetButtonData();
    void SetModelInfo(int id);
    void ShowModelAnim();
    void PlayModelAnim();

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;

    bool inGameScene() const { return inGameScene_; }
    bool shown() const { return shown_; }

    void Load(const Fields& fields) override;
    void OnDestroy() override;

  private:
    void BindParts();
    void BuildModels();
    void ActivateModel(int index);
    void ShowPrice(PriceGroup& coin, PriceGroup& jewel, const std::string& type, int count);
    void SetBadges(int count);
    void PlayVoice(const std::string& sound);
    void StopVoice(const std::string& sound);
    void Turn(bool left);
    void SlidePressed();
    void SlideReleased();

    bool inGameScene_ = false;
    bool shown_ = false;
    bool subscribed_ = false;
};

}  // namespace hl
