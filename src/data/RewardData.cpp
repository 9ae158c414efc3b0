/*
 * Resolves reward ids to player items by name. The column check uses the same lookup as the
 * getter, so only a cell that fails it falls back to Score.
 */
#include "data/RewardData.h"

namespace hl {

namespace {

bool IsRewardItemTypeName(std::string_view cell) {
    return PlayerData::ItemTypeFromName(std::string(cell)).has_value();
}

const ColumnSpec kRewardColumns[] = {
    {"Name"},
    {"ItemType", ColumnKind::Text, IsRewardItemTypeName},
    {"IconName"},
};

}  // namespace

PlayerData::ItemType RewardData::GetItemType(int id) const {
    const std::string cell = GetProperty("ItemType", id);
    if (auto type = PlayerData::ItemTypeFromName(cell)) return *type;
    ReportBadCell("ItemType", id, "\"" + cell + "\" is not an item name");
    return PlayerData::ItemType::Score;
}

bool RewardData::HasReward(int id) const {
    // Cells are keyed by column and id, as in "ItemType_3", so the ItemType cell stands for the
    // row.
    return DataTable.contains("ItemType_" + std::to_string(id));
}

std::span<const ColumnSpec> RewardData::Columns() const {
    return kRewardColumns;
}

}  // namespace hl
