#pragma once
// Whether each level's missions can be done with what the level holds. The level's sections are walked
// once: their enemies (and which of them are bosses), their badges and their road length are summed, and
// each mission's target is held against them: a kill target not above the enemies, a boss mission only
// where a boss spawns, a badge target not above the badges, a distance not beyond the road, a health
// share between 0 and 1. A first mission out of reach is named as a level that cannot be won, since
// completing it is what wins. Two missions of one kind are refused too, as the mission box follows only
// the first of a kind. A boss sits in its level's last section: once it arrives only the last section
// spawns, so a boss earlier would leave the sections after it empty and the level without an end.
// Campaign coverage: levels 1 to kCampaignLevels have their LevelData, LevelRoadData and ZombieRoadData
// rows and the endless level its two road rows.
#include <string>
#include <vector>

namespace hl {

class MissionReachValidator {
  public:
    static constexpr int kCampaignLevels = 30;
    static constexpr int kEndlessLevel = 10000;

    // What one level's sections hold, as counted for the missions.
    struct LevelContent {
        int enemies = 0;
        int bosses = 0;
        int badges = 0;
        float roadLength = 0.0f;
    };

    // Reads the level tables afresh from the assets; one line per problem, naming table, row and column.
    // Contents that do not parse are the level content check's to report; here they count as empty.
    static void Validate(std::vector<std::string>& problems);
};

}  // namespace hl
