#pragma once
// The first-clear star rewards of a campaign level. A run that beats the level's best star count
// records the new count and pays the level's reward for every star newly reached; equal or fewer stars
// pay nothing. Bad reward data is logged with table, row and column and left out; the rest is paid.
#include "progress/PlayerData.h"

#include <utility>
#include <vector>

namespace hl {

class GamePassedGfitControllor {
  public:
    using Grant = std::pair<PlayerData::ItemType, int>;

    // Records `starCount` for `level` when it exceeds `oldStarCount` and returns what was paid, in order.
    static std::vector<Grant> SaveData(int level, int oldStarCount, int starCount);
    // The reward of star `star` of `level`, read from the level and reward tables (nothing is paid).
    static std::vector<Grant> StarReward(int level, int star);
};

}  // namespace hl
