#pragma once
// The daily-mission screen: today's two missions (one paying coins, one jewels) with their progress
// and claim buttons. Built on every arrival in the menu scene, where it decides the day (a new day
// draws a new pair) and sets the hub's badge to the number of claimable missions.
#include "frontend/UIBoxBase.h"

#include <vector>

namespace hl {

class DailyMissionItem;

class DailyMissionControllor : public UIBoxBase {
  public:
    static inline DailyMissionControllor* Instance = nullptr;

    DailyMissionItem* item1 = nullptr;
    DailyMissionItem* item2 = nullptr;
    std::vector<int> curMissionIds{0, 0};

    void Init() override;
    // Decides the day through the checker and takes its two missions.
    void InitData();
    // Fills both entries and the badge.
    void SetData();
    void SetTipsCount();

    void Show() override;
    void Hide() override;
    void Back() override;
    void CloseBtnOnClick();

    void OnDestroy() override;

  private:
    bool shown_ = false;
};

}  // namespace hl
