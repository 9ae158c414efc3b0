#pragma once
// A small box announcing a daily-mission reward: its icon and "x" + amount, and a button that takes
// it (the cash sound) and closes the box.
#include "frontend/UIBoxBase.h"

#include <string>

namespace hl {

class UiLabel;
class UiSprite;

class DailyMissionRewardControllor : public UIBoxBase {
  public:
    static inline DailyMissionRewardControllor* Instance = nullptr;

    UiSprite* iconImage = nullptr;
    UiLabel* countText = nullptr;

    void InitData(const std::string& iconName, int rewardCount);
    void GetOnClick();

    void Init() override;
    void Show() override;
    void Hide() override;
    void Back() override;
    void OnDestroy() override;

  private:
    bool shown_ = false;
};

}  // namespace hl
