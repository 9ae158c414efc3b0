#include "core/GamePassedGfitControllor.h"

#include "data/ConvertTool.h"
#include "data/LevelData.h"
#include "data/RewardData.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <string>

namespace hl {

std::vector<GamePassedGfitControllor::Grant> GamePassedGfitControllor::StarReward(int level, int star) {
    const LevelData& levels = LevelData::Instance();
    const RewardData& rewards = RewardData::Instance();
    const std::string column = "LevelAward" + std::to_string(star) + "Star";
    std::vector<Grant> grants;
    if (levels.GetLevelAward(star, level).empty()) {
        Log::Error("{} row {}, column {}: no reward for star {}", levels.GetFileName(), level, column, star);
        return grants;
    }
    // Broken entries are logged by the table and left out of the list.
    for (const LevelData::AwardEntry& entry : levels.GetLevelAwardList(star, level)) {
        if (!rewards.HasReward(entry.rewardId)) {
            Log::Error("{} row {}, column {}: reward {} is not a row of {}; it is left out",
                       levels.GetFileName(), level, column, entry.rewardId, rewards.GetFileName());
            continue;
        }
        const PlayerData::ItemType type = rewards.GetItemType(entry.rewardId);
        int count = 0;
        if (type == PlayerData::ItemType::Weapon || !ConvertTool::TryParse(entry.count, count)) {
            Log::Error("{} row {}, column {}: reward {} cannot be paid as a count; it is left out",
                       levels.GetFileName(), level, column, entry.rewardId);
            continue;
        }
        grants.emplace_back(type, count);
    }
    return grants;
}

std::vector<GamePassedGfitControllor::Grant> GamePassedGfitControllor::SaveData(int level, int oldStarCount,
                                                                                int starCount) {
    std::vector<Grant> paid;
    if (starCount <= oldStarCount) return paid;
    PlayerData& save = PlayerData::Instance();
    // The star list holds one entry per level in order; a level reached out of order (a start from the
    // command line) gets the levels before it filled with 0 so that its count lands in its own entry.
    std::vector<int> stars = save.GetLevelStarState();
    if (static_cast<int>(stars.size()) < level - 1) {
        stars.resize(static_cast<size_t>(level - 1), 0);
        save.SetLevelStarState(stars);
    }
    save.SetLevelStarState(level, starCount);
    constexpr int kMaxStars = 3;
    for (int star = oldStarCount + 1; star <= std::min(starCount, kMaxStars); ++star) {
        for (const Grant& g : StarReward(level, star)) {
            save.AddItemNum(g.first, g.second);
            paid.push_back(g);
        }
    }
    return paid;
}

}  // namespace hl
