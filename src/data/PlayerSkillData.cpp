/*
 * Reads the two item-name columns of the in-run item table and checks its rows. The column check
 * and the getter use the same name lookup, so a cell that passes the check never reaches the
 * getter's Score fallback.
 */
#include "data/PlayerSkillData.h"

namespace hl {

namespace {

bool IsItemTypeName(std::string_view cell) {
    return PlayerData::ItemTypeFromName(std::string(cell)).has_value();
}

const ColumnSpec kPlayerSkillColumns[] = {
    {"ItemType", ColumnKind::Text, IsItemTypeName},
    {"CostType", ColumnKind::Text, IsItemTypeName},
    {"CostCount", ColumnKind::Int, nullptr, NumberRange::NotBelowZero},
    {"TypeName"},
    {"SkillTime", ColumnKind::Float, nullptr, NumberRange::NotBelowZero},
};

}  // namespace

// Shared by GetItemType and GetCostType; the column name is passed along so that the report points
// at the right cell.
PlayerData::ItemType PlayerSkillData::GetItemTypeCell(const char* column, int id) const {
    std::string cell = GetProperty(column, id);
    if (auto type = PlayerData::ItemTypeFromName(cell)) return *type;
    ReportBadCell(column, id, "\"" + cell + "\" is not an item name");
    return PlayerData::ItemType::Score;
}

std::span<const ColumnSpec> PlayerSkillData::Columns() const {
    return kPlayerSkillColumns;
}

void PlayerSkillData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    for (PlayerSkillItemType type : {PlayerSkillItemType::ProtectShield, PlayerSkillItemType::FlyBomb,
                                     PlayerSkillItemType::BulletTime}) {
        const int id = static_cast<int>(type);
        // The ItemType cell stands for the whole row, so a row that exists with this cell empty is
        // reported as missing too.
        if (GetProperty("ItemType", id).empty()) {
            problems.push_back(GetFileName() + " row " + std::to_string(id) +
                               ": missing (one row per in-run item)");
        }
    }
}

}  // namespace hl
