/*
 * Describes the enemy table's columns and adds the checks that need two cells or the single pieces
 * of a list. The column list judges a cell by itself: kind, range, enemy type name, readable list.
 * Validate then takes each drop id column with its rate column and tests the chances and the list
 * lengths, adding to the same problem list.
 */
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

// Judges the form alone: a rate of 1.5 passes here and is caught by the range test in Validate.
bool IsRateList(std::string_view cell) {
    return cell.empty() || ConvertTool::TryStringToAnyTypeArray<float>(std::string(cell), '|').has_value();
}

// The third entry is a test on the cell text and the fourth a number range, so number columns pass
// nullptr to reach the range.
const ColumnSpec kZombieItemColumns[] = {
    {"ItemId"},
    {"EditName"},
    {"PrefableName"},
    {"MonLv", ColumnKind::Int, nullptr, NumberRange::AtLeastOne},
    {"MonType", ColumnKind::Text, IsZombieTypeName},
    {"HP", ColumnKind::Float, nullptr, NumberRange::AboveZero},
    {"Damage", ColumnKind::Float, nullptr, NumberRange::NotBelowZero},
    {"CoolTime", ColumnKind::Float, nullptr, NumberRange::AboveZero},
    {"MoveSpeed", ColumnKind::Float, nullptr, NumberRange::NotBelowZero},
    {"AddMp", ColumnKind::Int, nullptr, NumberRange::NotBelowZero},
    {"AddCoin", ColumnKind::Int, nullptr, NumberRange::NotBelowZero},
    {"AddJewel", ColumnKind::Int, nullptr, NumberRange::NotBelowZero},
    {"AddScore", ColumnKind::Int, nullptr, NumberRange::NotBelowZero},
    {"AddCoinRate", ColumnKind::Float, nullptr, NumberRange::Share},
    {"AddJewelRate", ColumnKind::Float, nullptr, NumberRange::Share},
    {"DropFruitArr", ColumnKind::Text, IsZombieIdList},
    {"DropFruitRateArr", ColumnKind::Text, IsRateList},
    {"DropPropArr", ColumnKind::Text, IsZombieIdList},
    {"DropPropRateArr", ColumnKind::Text, IsRateList},
    {"FlyBombDamagePercent", ColumnKind::Float, nullptr, NumberRange::Share},
    {"AttackRange", ColumnKind::Float, nullptr, NumberRange::AboveZero},
};

// An empty cell counts as 0 pieces without asking Split, so an enemy with neither ids nor rates
// has matching lengths.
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
            for (const std::string& piece : ConvertTool::Split(GetProperty(rates, id), '|')) {
                float rate = 0.0f;
                // A piece that is no number is left to IsRateList, so it is not reported twice.
                // Both ends are allowed: 0 and 1 pass, 1.2 fails.
                if (ConvertTool::TryParse(piece, rate) && (rate < 0.0f || rate > 1.0f))
                    problems.push_back(GetFileName() + " row " + id + ", column " + rates + ": the chance " + piece +
                                       " is not within 0..1");
            }
        }
        for (const auto& [ids, rates] : lists) {
            const size_t idCount = ZombiePieceCount(GetProperty(ids, id));
            const size_t rateCount = ZombiePieceCount(GetProperty(rates, id));
            // Ids "11|12" with the rate "0.3" give 1 rate for 2 ids; the problem is filed under
            // the rate column.
            if (idCount != rateCount) {
                problems.push_back(GetFileName() + " row " + id + ", column " + rates + ": " +
                                   std::to_string(rateCount) + " rates for " + std::to_string(idCount) +
                                   " ids in " + ids);
            }
        }
    }
}

}  // namespace hl
