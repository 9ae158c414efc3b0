#pragma once
// The revive offer after the hero's death: free while the player has free revives left, on the first
// two campaign levels and for the tutorial's revive; otherwise priced in coins or jewels. It shows what
// the run has collected so far. Reviving puts the hero back on its feet; closing goes to the result.
#include "frontend/UIBoxBase.h"

#include <string>
#include <vector>

namespace hl {

class Transform;
class UiLabel;
class UiSprite;
class UiTouchable;

class GameRebornControllor : public UIBoxBase {
  public:
    static inline GameRebornControllor* Instance = nullptr;

    bool bIsFreeReborn = false;
    bool isGuideReborn = false;  // the tutorial's revive
    std::string descTextStr;     // the hero line, with "NameStr" for the hero's name
    float itemLength = 85.0f;
    float firstItemPosX = 0.0f;

    GameObject* goCloseBtn = nullptr;
    GameObject* goRebornBtn = nullptr;
    GameObject* goCancelBtn = nullptr;
    GameObject* goUpgradeBtn = nullptr;
    GameObject* LevelContent = nullptr;
    GameObject* WuJinContent = nullptr;
    GameObject* goPrice = nullptr;
    UiLabel* textHint1 = nullptr;
    UiLabel* textHint2 = nullptr;
    UiLabel* textPayBt = nullptr;
    UiLabel* textCostCount = nullptr;
    UiSprite* imageCloseBt = nullptr;
    UiSprite* imageCostType = nullptr;
    std::vector<Transform*> tranArrProps;
    std::vector<UiSprite*> imageArrPropsIcon;
    std::vector<UiLabel*> textPropsCount;
    UiLabel* textLevelCoinCount = nullptr;
    UiLabel* textWuJinScoreCount = nullptr;
    UiLabel* nameText = nullptr;
    UiLabel* textUpgradeTipCount = nullptr;  // the badge on the upgrade button

    // Whether this revive is free: fewer free revives used than allowed, a campaign level below 3, or
    // the tutorial's revive.
    static bool IsFreeReborn(int usedFree, int allowedFree, int level, bool wuJin, bool guide);
    // Whether a free revive uses up one of the player's free revives: not the tutorial's, and not on the
    // always-free early campaign levels.
    static bool CountsAsFreeReborn(bool free, bool guide, int level, bool wuJin);

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;

    void RebornOnClick();
    // "Success" revives (once per showing); any other answer does nothing.
    void RebornCall(const std::string& result);
    void CloseOnClick();
    void UpgradeOnClick();
    void OnUpdateModelChange(int modelId);
    // The upgrade button's badge: how many levels of the run's hero the stock pays for now; hidden at 0
    // and while the button is not offered. Refreshed on showing and when the hero screen closes.
    void RefreshTipsNum();

    // Whether the offer is up and still waiting for the player's choice (the bot reads it).
    bool waitingForChoice() const { return shown_ && !decided_; }

    void OnDestroy() override;

  private:
    void FillContent();
    void Bind(const char* name, void (GameRebornControllor::*handler)(), GameObject** out);

    bool shown_ = false;
    bool decided_ = false;  // revived or closed since it was shown
    bool subscribed_ = false;
};

}  // namespace hl
