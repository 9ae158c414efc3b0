#pragma once
// The daily missions: per mission id its name, the line shown, the kind it counts, the goal, the reward
// ("type*amount": type 1 pays coins, any other jewels) and an icon. Odd ids are the missions the day
// can draw; a row followed by one of the same kind is its harder follow-up, offered once it is claimed.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"
#include "progress/DailyMissionType.h"

namespace hl {

class DailyMissionData : public TableBase<DailyMissionData> {
  public:
    struct Reward {
        int type = 0;
        int count = 0;
    };

    DailyMissionData() : TableBase("Data/DailyMissionData") {}

    std::string GetMissionName(int id) const { return GetText("missionName", id); }
    std::string GetMissionDes(int id) const { return GetText("missionDes", id); }
    std::string GetMissionType(int id) const { return GetText("missionType", id); }
    int GetMissionTarget(int id) const { return GetInt("missonTarget", id); }
    std::string GetMissionReward(int id) const { return GetText("missionReward", id); }
    std::string GetMissionIcon(int id) const { return GetText("missionIcon", id); }

    // The kind; a name that is not one of the six is logged once (table, row, column) and is nullopt.
    std::optional<DailyMissionType> ParsedMissionType(int id) const;
    // The reward split at "*"; a cell that is not two whole numbers with a positive amount is logged
    // once and is nullopt, so such a row never pays.
    std::optional<Reward> ParsedReward(int id) const;
    static std::optional<Reward> ParseReward(std::string_view cell);

    std::span<const ColumnSpec> Columns() const override;
    // Besides the columns: ids 1..n in order, icons that exist, and at least one drawable row paying
    // coins and one paying jewels.
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace hl
