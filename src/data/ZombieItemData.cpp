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

// The enemy's numbers the game divides by or counts with: what each must be to make sense in a fight.
enum class ZombieNumberRule { AboveZero, NotBelowZero, Share };
struct ZombieNumberColumn {
    const char* column;
    ZombieNumberRule rule;
};
constexpr ZombieNumberColumn kZombieNumberColumns[] = {
    {"HP", ZombieNumberRule::AboveZero},         {"CoolTime", ZombieNumberRule::AboveZero},
    {"AttackRange", ZombieNumberRule::AboveZero}, {"Damage", ZombieNumberRule::NotBelowZero},
    {"MoveSpeed", ZombieNumberRule::NotBelowZero}, {"AddMp", ZombieNumberRule::NotBelowZero},
    {"AddCoin", ZombieNumberRule::NotBelowZero},   {"AddJewel", ZombieNumberRule::NotBelowZero},
    {"AddScore", ZombieNumberRule::NotBelowZero},  {"AddCoinRate", ZombieNumberRule::Share},
    {"AddJewelRate", ZombieNumberRule::Share},     {"FlyBombDamagePercent", ZombieNumberRule::Share},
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
        // Cells that are not numbers are the column check's.
        for (const ZombieNumberColumn& c : kZombieNumberColumns) {
            float value = 0.0f;
            if (!ConvertTool::TryParse(GetProperty(c.column, id), value)) continue;
            const char* broken = nullptr;
            if (c.rule == ZombieNumberRule::AboveZero && !(value > 0.0f)) broken = "must be above 0";
            if (c.rule == ZombieNumberRule::NotBelowZero && value < 0.0f) broken = "must not be below 0";
            if (c.rule == ZombieNumberRule::Share && (value < 0.0f || value > 1.0f)) broken = "must be within 0..1";
            if (broken)
                problems.push_back(GetFileName() + " row " + id + ", column " + c.column + ": " +
                                   ConvertTool::ToText(value) + " " + broken);
        }
        for (const auto& [ids, rates] : lists) {
            for (const std::string& piece : ConvertTool::Split(GetProperty(rates, id), '|')) {
                float rate = 0.0f;
                if (ConvertTool::TryParse(piece, rate) && (rate < 0.0f || rate > 1.0f))
                    problems.push_back(GetFileName() + " row " + id + ", column " + rates + ": the chance " + piece +
                                       " is not within 0..1");
            }
        }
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
