/*
 * Reads the cells of the level table and checks their form. Award cells go through a chain:
 * AwardColumn names the column, GetLevelAward fetches its text, GetLevelAwardList splits and
 * parses it, and GetLevelAwardStarStr joins the surviving entries with names and icons from
 * RewardData. The column checks leave award cells alone, while Validate adds a comparison between
 * the mission and target lists.
 */
#include "data/LevelData.h"

#include "data/ConvertTool.h"
#include "data/RewardData.h"
#include "platform/engine/Log.h"

namespace hl {

namespace {

// Star number 2 gives "LevelAward2Star"; the result has to match a name in kLevelColumns.
std::string AwardColumn(int starNum) {
    return "LevelAward" + std::to_string(starNum) + "Star";
}

// Why one award entry is broken, or "" when it reads as reward id "=" count.
std::string AwardEntryProblem(const std::string& entry, LevelData::AwardEntry& out) {
    // The checks fill out as they go, so after a non-empty result it may already hold the reward
    // id and must be discarded. "12=5" gives id 12 and count "5"; "12=0" fails on the count.
    if (entry.empty()) return "the entry is empty";
    std::vector<std::string> parts = ConvertTool::Split(entry, '=');
    if (parts.size() != 2) return "not a rewardId=count pair";
    if (!ConvertTool::TryParse(parts[0], out.rewardId)) return "\"" + parts[0] + "\" is not a reward id";
    int count = 0;
    if (!ConvertTool::TryParse(parts[1], count)) return "\"" + parts[1] + "\" is not a count";
    if (count < 1) return "the count " + parts[1] + " is below 1";
    out.count = parts[1];
    return {};
}

// An empty cell passes because a level may have no list; the getters then return nullopt.
bool IsIntList(std::string_view cell) {
    return cell.empty() || ConvertTool::TryStringToAnyTypeArray<int>(std::string(cell), '|').has_value();
}

bool IsFloatList(std::string_view cell) {
    return cell.empty() || ConvertTool::TryStringToAnyTypeArray<float>(std::string(cell), '|').has_value();
}

const ColumnSpec kLevelColumns[] = {
    {"MissionIdList", ColumnKind::Text, IsIntList},
    {"MissionNumList", ColumnKind::Text, IsFloatList},
    {"DropItemRewardIdList", ColumnKind::Text, IsIntList},
    // Award entries are checked one by one in the level content check, which names the broken entry.
    {"LevelAward1Star"},
    {"LevelAward2Star"},
    {"LevelAward3Star"},
};

// Pieces are counted without being parsed, so a malformed number still counts as one.
size_t PieceCount(const std::string& cell) {
    return cell.empty() ? 0 : ConvertTool::Split(cell, '|').size();
}

}  // namespace

std::string LevelData::GetLevelAward(int starNum, int id) const {
    return GetProperty(AwardColumn(starNum), id);
}

std::vector<LevelData::AwardEntry> LevelData::GetLevelAwardList(int starNum, int id,
                                                                std::vector<std::string>* problems) const {
    const std::string cell = GetLevelAward(starNum, id);
    std::vector<AwardEntry> entries;
    if (cell.empty()) return entries;
    for (const std::string& entry : ConvertTool::Split(cell, '|')) {
        AwardEntry parsed;
        const std::string problem = AwardEntryProblem(entry, parsed);
        if (problem.empty()) {
            entries.push_back(std::move(parsed));
            continue;
        }
        std::string line = fmt::format("{} row {}, column {}: entry \"{}\": {}", GetFileName(), id,
                                       AwardColumn(starNum), entry, problem);
        // Logged even when the caller passes no problem list, so display calls report broken
        // entries too.
        Log::Error("{}", line);
        if (problems) problems->push_back(std::move(line));
    }
    return entries;
}

std::string LevelData::GetLevelAwardStarStr(int starNum, int id) const {
    const RewardData& rewards = RewardData::Instance();
    std::string text;
    for (const AwardEntry& entry : GetLevelAwardList(starNum, id)) {
        // A reward the table does not know would show as a blank icon; leave it out instead.
        if (!rewards.HasReward(entry.rewardId)) {
            Log::Error("{} row {}, column {}: reward {} is not a row of Data/RewardData", GetFileName(), id,
                       AwardColumn(starNum), entry.rewardId);
            continue;
        }
        // Testing the text built so far, not the entry's position, keeps a skipped first entry
        // from leaving a leading "|".
        if (!text.empty()) text += '|';
        text += rewards.GetName(entry.rewardId) + "=" +
                PlayerData::ItemTypeName(rewards.GetItemType(entry.rewardId)) + "=" +
                rewards.GetIconName(entry.rewardId) + "=" + entry.count;
    }
    return text;
}

std::span<const ColumnSpec> LevelData::Columns() const {
    return kLevelColumns;
}

void LevelData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    for (const std::string& id : GetRowIds()) {
        // Lists "1|2|3" and "10|20" give 3 and 2, reported as 2 targets for 3 missions; two empty
        // cells match at 0.
        const size_t missions = PieceCount(GetProperty("MissionIdList", id));
        const size_t targets = PieceCount(GetProperty("MissionNumList", id));
        if (missions != targets) {
            problems.push_back(GetFileName() + " row " + id +
                               ", column MissionNumList: " + std::to_string(targets) + " targets for " +
                               std::to_string(missions) + " missions");
        }
    }
}

}  // namespace hl
