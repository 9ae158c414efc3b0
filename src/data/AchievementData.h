#pragma once
// The achievement table: 13 chains of three levels. Row 3k + 1, 3k + 2 and 3k + 3 are levels 1, 2 and 3
// of the chain shown in slot k; each row names the counter that advances it (CheckType), whether reports
// add up or replace the progress, its goal and its reward (reward ids of Data/RewardData with their
// amounts; entry 0 is the coins, entry 1 the jewels shown on the list).
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

// The counters the game reports to the achievement checker (the table's CheckType values).
enum class AchievementType {
    Kill_Zombie = 1,
    Kill_Boss = 2,
    Role_Count = 3,
    Use_Prop = 4,
    Buy_Bullet = 5,
    FullLevel_Role_Count = 6,
    Weapon_Count = 7,
    FullLevel_Weapon_Count = 8,
    Total_CollectionCoin = 9,
    Endless_Score = 10,
    Total_StarsCount = 11,
    Buy_Strength = 12,
    Total_BuyJewel = 13,
};

class AchievementData : public TableBase<AchievementData> {
  public:
    static constexpr int kTypeCount = 13;
    static constexpr int kLevelMax = 3;

    AchievementData() : TableBase("Data/AchievementData") {}

    std::string GetTitleName(int id) const { return GetText("TitleName", id); }
    std::string GetIconName(int id) const { return GetText("IconName", id); }
    std::string GetDesc(int id) const { return GetText("Desc", id); }
    int GetCheckType(int id) const { return GetInt("CheckType", id); }
    bool GetIsCumulative(int id) const { return GetBool("IsCumulative", id); }
    int GetLevel(int id) const { return GetInt("Level", id); }
    int GetTargetNum(int id) const { return GetInt("TargetNum", id); }
    // Empty (logged when a piece does not convert) for a broken or empty cell.
    std::vector<int> GetRewardIdArr(int id) const;
    std::vector<int> GetRewardCountArr(int id) const;
    bool HasAchievement(int id) const { return FindCell("CheckType", id) != nullptr; }

    std::span<const ColumnSpec> Columns() const override;
    // The column check, the 13 × 3 chain shape, goals that rise along a chain and rewards that exist.
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace hl
