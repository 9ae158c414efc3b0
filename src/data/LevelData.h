#pragma once
// Per campaign level: its missions and their targets, the possible drops and the first-clear star rewards.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class LevelData : public TableBase<LevelData> {
  public:
    LevelData() : TableBase("Data/LevelData") {}

    // Null (nullopt) when the cell is empty.
    std::optional<std::vector<int>> GetMissionIdList(int Id) const {
        return GetArray<int>("MissionIdList", Id, '|');
    }
    std::optional<std::vector<float>> GetMissionNumList(int Id) const {
        return GetArray<float>("MissionNumList", Id, '|');
    }
    std::optional<std::vector<int>> GetDropItemRewardIdList(int Id) const {
        return GetArray<int>("DropItemRewardIdList", Id, '|');
    }
    // One entry of an award list.
    struct AwardEntry {
        int rewardId = 0;
        std::string count;  // as written
    };

    // The raw award list of column "LevelAward<starNum>Star": reward id "=" count, "|" between entries.
    std::string GetLevelAward(int starNum, int id) const;
    // For display: per entry the reward's name, item type name, icon and count joined by "=", "|" between.
    std::string GetLevelAwardStarStr(int starNum, int id) const;
    // The award list of "LevelAward<starNum>Star" entry by entry; an entry that is empty, not "id=count"
    // or whose id or count is not a number is logged (and appended to problems) and left out.
    std::vector<AwardEntry> GetLevelAwardList(int starNum, int id,
                                              std::vector<std::string>* problems = nullptr) const;
    std::span<const ColumnSpec> Columns() const override;
    // Besides the columns: a target for every mission.
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace hl
