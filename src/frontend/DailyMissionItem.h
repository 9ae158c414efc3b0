#pragma once
// One mission of the daily-mission screen: its icon, line, reward, progress (shown unclipped, 12/10)
// with a bar, and the claim button: bright while the reward waits, grey before the goal and after the
// claim. A mission whose row is broken or missing is shown locked and cannot be claimed.
#include "platform/engine/Component.h"
#include "progress/DailyMissionCheckManager.h"

#include <string>

namespace hl {

class GameObject;
class UiLabel;
class UiSprite;

class DailyMissionItem : public Component {
  public:
    using State = DailyMissionCheckManager::State;
    using DailyMissionDataStruct = DailyMissionCheckManager::DailyMissionDataStruct;

    int missionId = 0;
    DailyMissionDataStruct itemData;
    State getState = State::Unfinished;

    UiSprite* missionIconImage = nullptr;
    UiSprite* rewardTypeImage = nullptr;
    UiLabel* descText = nullptr;
    UiLabel* rewardCount = nullptr;
    UiLabel* countText = nullptr;
    UiSprite* progressBar = nullptr;
    GameObject* lightBtnGo = nullptr;
    UiLabel* btnText = nullptr;
    GameObject* grayBtnGo = nullptr;
    UiLabel* grayBtnText = nullptr;
    GameObject* TipText = nullptr;

    // The reward as shown: "x" + amount below 1000, the amount alone from 1000.
    static std::string RewardText(int amount);

    void SetData(int missionId);
    // The bright button: pays a claimable mission once, then shows the next one.
    void GetOnClick();

    void Awake() override;

  private:
    void FindParts();
    bool found_ = false;
};

}  // namespace hl
