#pragma once
// What a reward id stands for: its name, the player item it adds to and its icon. Used by the level
// awards, the drops and the achievements.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"
#include "progress/PlayerData.h"

namespace hl {

class RewardData : public TableBase<RewardData> {
  public:
    RewardData() : TableBase("Data/RewardData") {}

    std::string GetName(int id) const { return GetText("Name", id); }
    // Parsed by name; a name that is not an item logs an error and reads as Score.
    PlayerData::ItemType GetItemType(int id) const;
    std::string GetIconName(int id) const { return GetText("IconName", id); }
    // True when the table has a row with this id.
    bool HasReward(int id) const;

    std::span<const ColumnSpec> Columns() const override;
};

}  // namespace hl
