#include "data/ZombieItemData.h"

#include "combat/ZombieType.h"
#include "data/ConvertTool.h"

namespace hl {

namespace {

bool IsZombieTypeName(std::string_view cell) {
    return ZombieTypeFromName(cell).has_value();
}

// A drop list may be empty (the enemy drops nothing of that sort).
bool IsZombieIdList(std::string_view cell) {
    return cell.empty() || ConvertTool::TryStringToAnyTypeArray<int>(std::string(cell), '|').has_value();
}

bool IsRateList(std::string_view cell) {
    return cell.empty() || ConvertTool::TryStringToAnyTypeArray<float>(std::string(cell), '|').has_value();
}

const ColumnSpec kZombieItemColumns[] = {
    {"ItemId"},
    {"EditName"},
    {"PrefableName"},
    {"MonLv", ColumnKind::Int},
    {"MonType", ColumnKind::Text, IsZombieTypeName},
    {"HP", ColumnKind::Float},
    {"Damage", ColumnKind::Float},
    {"CoolTime", ColumnKind::Float},
    {"MoveSpeed", ColumnKind::Float},
    {"AddMp", ColumnKind::Int},
    {"AddCoin", ColumnKind::Int},
    {"AddJewel", ColumnKind::Int},
    {"AddScore", ColumnKind::Int},
    {"AddCoinRate", ColumnKind::Float},
    {"AddJewelRate", ColumnKind::Float},
    {"DropFruitArr", ColumnKind::Text, IsZombieIdList},
    {"DropFruitRateArr", ColumnKind::Text, IsRateList},
    {"DropPropArr", ColumnKind::Text, IsZombieIdList},
    {"DropPropRateArr", ColumnKind::Text, IsRateList},
    {"FlyBombDamagePercent", ColumnKind::Float},
    {"AttackRange", ColumnKind::Float},
};

size_t ZombiePieceCount(const std::string& cell) {
    return cell.empty() ? 0 : ConvertTool::Split(cell, '|').size();
}

}  // namespace

std::span<const ColumnSpec> ZombieItemData::Columns() const {
    return kZombieItemColumns;
}

void ZombieItemData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    const std::pair<const char*, const char*> lists[] = {{"DropFruitArr", "DropFruitRateArr"},
                                                         {"DropPropArr", "DropPropRateArr"}};
    for (const std::string& id : GetRowIds()) {
        for (const auto& [ids, rates] : lists) {
            const size_t idCount = ZombiePieceCount(GetProperty(ids, id));
            const size_t rateCount = ZombiePieceCount(GetProperty(rates, id));
            if (idCount != rateCount) {
                problems.push_back(GetFileName() + " row " + id + ", column " + rates + ": " +
                                   std::to_string(rateCount) + " rates for " + std::to_string(idCount) +
                                   " ids in " + ids);
            }
        }
    }
}

}  // namespace hl
