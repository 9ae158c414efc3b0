/*
 * Describes the columns of the achievement table and checks that its rows form complete chains.
 * The small predicates at the top judge single cells and are attached to columns in
 * kAchievementColumns, which Columns hands out. Validate runs the base class's check first, then
 * walks the table slot by slot and level by level for what one cell cannot show: order, matching
 * types, rising goals and rewards that exist. It appends to the caller's list and carries on after
 * a problem, so one run covers the whole table.
 */
#include "data/AchievementData.h"

#include "data/ConvertTool.h"
#include "data/RewardData.h"
#include "platform/engine/Resources.h"

namespace hl {

namespace {

// Accepts 1 to 13, the values of AchievementType; a cell that is not a number fails as well.
bool IsCheckType(std::string_view cell) {
    int type = 0;
    return ConvertTool::TryParse(cell, type) && type >= 1 && type <= AchievementData::kTypeCount;
}

bool IsLevel(std::string_view cell) {
    int level = 0;
    return ConvertTool::TryParse(cell, level) && level >= 1 && level <= AchievementData::kLevelMax;
}

bool IsPositive(std::string_view cell) {
    int n = 0;
    return ConvertTool::TryParse(cell, n) && n > 0;
}

// The cell holds numbers parted by '|'. "5|6" passes, while "5|0", "5|x" and a list without
// entries fail.
bool IsPositiveList(std::string_view cell) {
    auto values = ConvertTool::TryStringToAnyTypeArray<int>(std::string(cell), '|');
    if (!values || values->empty()) return false;
    for (int v : *values)
        if (v <= 0) return false;
    return true;
}

// The reward columns are of kind Text because a cell such as "5|6" is a list and not a single Int;
// IsPositiveList checks its pieces.
const ColumnSpec kAchievementColumns[] = {
    {"TitleName"},
    {"IconName"},
    {"Desc"},
    {"CheckType", ColumnKind::Int, IsCheckType},
    {"IsCumulative", ColumnKind::Bool},
    {"Level", ColumnKind::Int, IsLevel},
    {"TargetNum", ColumnKind::Int, IsPositive},
    {"RewardId", ColumnKind::Text, IsPositiveList},
    {"RewardCount", ColumnKind::Text, IsPositiveList},
};

}  // namespace

// Entry i here belongs to entry i of GetRewardCountArr. The two lists are read from separate
// cells, and their equal length is a rule of the table that Validate checks, not something these
// getters ensure.
std::vector<int> AchievementData::GetRewardIdArr(int id) const {
    return GetArray<int>("RewardId", id, '|').value_or(std::vector<int>{});
}

std::vector<int> AchievementData::GetRewardCountArr(int id) const {
    return GetArray<int>("RewardCount", id, '|').value_or(std::vector<int>{});
}

// The span points at a constant array that lives as long as the program, so a caller may keep it.
std::span<const ColumnSpec> AchievementData::Columns() const {
    return kAchievementColumns;
}

void AchievementData::Validate(std::vector<std::string>& problems) const {
    // The base check goes first because the code below passes over cells that do not convert and
    // relies on this call to have named them.
    IData::Validate(problems);
    const std::string& table = GetFileName();
    auto row = [&](int id) { return table + " row " + std::to_string(id); };
    const int rows = kTypeCount * kLevelMax;
    // Looks for rows outside the grid, which the slot loop below would never visit: with 13 chains
    // of 3 levels the ids run from 1 to 39, so row 40 is reported here.
    for (const std::string& text : GetRowIds()) {
        int id = 0;
        if (!ConvertTool::TryParse(text, id) || id < 1 || id > rows)
            problems.push_back(table + " row " + text + ": achievement ids run from 1 to " + std::to_string(rows) +
                               " (13 chains of three levels)");
    }
    RewardData rewards;
    // Check types start at 1, so the array has one element more than there are types and index 0
    // stays unused.
    bool typeSeen[kTypeCount + 1] = {};
    for (int slot = 0; slot < kTypeCount; ++slot) {
        // Slot 0 covers rows 1 to 3, slot 2 starts at 2 * 3 + 1 = 7 and covers 7 to 9, and slot 12
        // ends at row 39.
        const int first = slot * kLevelMax + 1;
        int type = 0;
        bool cumulative = false;
        int lastTarget = 0;
        for (int level = 1; level <= kLevelMax; ++level) {
            const int id = first + level - 1;
            // A row counts as present when it has a CheckType cell. The other levels of the chain
            // are still checked after a gap.
            if (!HasAchievement(id)) {
                problems.push_back(row(id) + ": missing; slot " + std::to_string(slot) + " needs level " +
                                   std::to_string(level) + " here");
                continue;
            }
            const std::string* levelCell = FindCell("Level", id);
            int rowLevel = 0;
            // The level must match the row's place in its chain: row 8 is first 7 plus 1, so it
            // has to say level 2.
            if (levelCell && ConvertTool::TryParse(*levelCell, rowLevel) && rowLevel != level)
                problems.push_back(row(id) + ", column Level: " + std::to_string(rowLevel) + " where the chain needs " +
                                   std::to_string(level));
            int rowType = 0;
            const std::string* typeCell = FindCell("CheckType", id);
            const bool typeOk = typeCell && ConvertTool::TryParse(*typeCell, rowType);
            const std::string* cumCell = FindCell("IsCumulative", id);
            bool rowCumulative = false;
            if (cumCell) ConvertTool::TryParse(*cumCell, rowCumulative);
            // Level 1 sets the type and the cumulative flag for its chain, and levels 2 and 3 are
            // compared with it.
            if (level == 1) {
                type = rowType;
                cumulative = rowCumulative;
                // The range test guards the array access below, since a cell can convert to a
                // number such as 99 that has no element in typeSeen.
                if (typeOk && type >= 1 && type <= kTypeCount) {
                    if (typeSeen[type])
                        problems.push_back(row(id) + ", column CheckType: type " + std::to_string(type) +
                                           " already has a chain; each counter has one");
                    typeSeen[type] = true;
                }
            } else {
                if (typeOk && rowType != type)
                    problems.push_back(row(id) + ", column CheckType: " + std::to_string(rowType) +
                                       " breaks the chain of type " + std::to_string(type));
                if (rowCumulative != cumulative)
                    problems.push_back(row(id) + ", column IsCumulative: differs from level 1 of its chain");
            }
            int target = 0;
            const std::string* targetCell = FindCell("TargetNum", id);
            if (targetCell && ConvertTool::TryParse(*targetCell, target)) {
                // Goals must rise strictly, so 50 followed by 50 is reported just like 50 followed
                // by 40. Level 1 has nothing before it to compare with.
                if (level > 1 && target <= lastTarget)
                    problems.push_back(row(id) + ", column TargetNum: " + std::to_string(target) +
                                       " does not rise above level " + std::to_string(level - 1) + "'s " +
                                       std::to_string(lastTarget));
                lastTarget = target;
            }
            const std::string icon = GetIconName(id);
            if (!icon.empty() && !Resources::Exists("Sprites/" + icon + ".svg"))
                problems.push_back(row(id) + ", column IconName: no sprite \"" + icon + "\" (Sprites/" + icon + ".svg)");
            const auto ids = ConvertTool::TryStringToAnyTypeArray<int>(GetText("RewardId", id), '|');
            const auto counts = ConvertTool::TryStringToAnyTypeArray<int>(GetText("RewardCount", id), '|');
            // One list that does not convert ends the work on this row, because the checks below
            // compare the two lists entry by entry.
            if (!ids || !counts) continue;  // the column check named the cell
            if (ids->size() != counts->size())
                problems.push_back(row(id) + ", column RewardCount: " + std::to_string(counts->size()) +
                                   " amounts for " + std::to_string(ids->size()) + " rewards");
            // Each reward id is followed into the reward table. Entries are still looked at when
            // the lengths differ, as the loop uses the ids alone.
            for (size_t i = 0; i < ids->size(); ++i) {
                const int reward = (*ids)[i];
                if (!rewards.HasReward(reward)) {
                    // An unknown id stops here, since there is no reward row whose ItemType could
                    // be judged.
                    problems.push_back(row(id) + ", column RewardId: " + std::to_string(reward) +
                                       " is not a row of " + rewards.GetFileName());
                    continue;
                }
                // The item type is stored as a name in the reward table. A name that matches no
                // type, and Weapon, both count as not payable.
                const auto item = PlayerData::ItemTypeFromName(rewards.GetProperty("ItemType", reward));
                if (!item || *item == PlayerData::ItemType::Weapon)
                    problems.push_back(row(id) + ", column RewardId: reward " + std::to_string(reward) +
                                       " is not an item the player can be paid");
                const PlayerData::ItemType shown =
                    i == 0 ? PlayerData::ItemType::Coin : PlayerData::ItemType::Jewel;
                // The first two entries have fixed places, coins at 0 and jewels at 1, so a row
                // that lists them the other way round gets two problems. Entries from 2 on may pay
                // any item that passed the test above. An unknown item was already reported there
                // and is skipped.
                if (i < 2 && item && *item != shown)
                    problems.push_back(row(id) + ", column RewardId: entry " + std::to_string(i) +
                                       " is shown as the " + (i == 0 ? "coins" : "jewels") + " but pays " +
                                       PlayerData::ItemTypeName(*item));
            }
            if (ids->size() < 2)
                problems.push_back(row(id) + ", column RewardId: the list shows coins and jewels, so it needs two rewards");
        }
    }
}

}  // namespace hl
