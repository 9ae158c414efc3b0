/*
 * Resolves a reward row's item name to a PlayerData::ItemType and lists the table's columns, using
 * one name lookup for both reading and checking.
 */
#include "data/RewardData.h"

namespace hl {

namespace {

bool IsItemTypeName(std::string_view cell) {
    return PlayerData::ItemTypeFromName(std::string(cell)).has_value();
}

const ColumnSpec kColumns[] = {
    {"Name"},
    {"ItemType", ColumnKind::Text, IsItemTypeName},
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
    // Cells are keyed by column and id, so reward 7 exists when "ItemType_7" does.
    return DataTable.contains("ItemType_" + std::to_string(id));
}

std::span<const ColumnSpec> RewardData::Columns() const {
    return kColumns;
}

}  // namespace hl
