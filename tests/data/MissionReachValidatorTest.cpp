#include "data/MissionReachValidator.h"

#include "data/PropItemData.h"
#include "data/ScopedAssetsRoot.h"
#include "data/ZombieItemData.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

// Four levels over two sections: section 11 holds three walkers, two badges and 50 units of road,
// section 12 a walker, the boss and 50 units more. Level 1 sets every target at the most its content
// allows; levels 2 to 4 each go one past in a different way.
class MissionReachValidatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Forget();
        Templates::LoadAll();
    }
    void TearDown() override { Forget(); }
    static void Forget() {
        Templates::Clear();
        ZombieItemData::ResetInstance();
        PropItemData::ResetInstance();
    }

    std::vector<std::string> Validate() {
        Log::Capture log;
        std::vector<std::string> problems;
        MissionReachValidator::Validate(problems);
        return problems;
    }

    test::ScopedAssetsRoot root{std::filesystem::path(HL_TEST_FIXTURES) / "data" / "missions"};
};

TEST_F(MissionReachValidatorTest, RefusesEveryTargetTheLevelCannotReach) {
    const std::vector<std::string> problems = Validate();
    const char* expected[] = {
        "Data/LevelData row 2, column MissionNumList: mission 1 (KillCount 4): the level spawns only 3 enemies",
        "Data/LevelData row 2, column MissionNumList: mission 5 (KillBossCount 1): no boss spawns in the level",
        "Data/LevelData row 2, column MissionNumList: mission 6 (CollectBadge 3): the level holds only 2 badges",
        "Data/LevelRoadData row 3, column Content: section 1 of 2 holds a boss; a boss belongs in the last section",
        "Data/LevelData row 3, column MissionNumList: mission 4 (Distance 95): the road reaches only 89 from the "
        "start",
        "Data/LevelData row 3, column MissionNumList: mission 2 (WinHp 1.5): a health share above 1",
        "Data/LevelData row 3, column MissionIdList: mission 7 is a second KillCount mission",
        "Data/LevelData row 4, column MissionNumList: mission 1 (KillCount 0): the target is not above 0",
    };
    for (const char* line : expected)
        EXPECT_TRUE(Mentions(problems, line)) << line << "\nin:\n" << Join(problems);

    // Out of reach as the first mission, the level cannot be won at all; further down only a star is lost.
    EXPECT_TRUE(Mentions(problems, "mission 1 (KillCount 4): the level spawns only 3 enemies; it is the level's "
                                   "first mission, so the level cannot be won"))
        << Join(problems);
    EXPECT_TRUE(Mentions(problems, "mission 4 (Distance 95): the road reaches only 89 from the start; it is the "
                                   "level's first mission"))
        << Join(problems);
    EXPECT_FALSE(Mentions(problems, "(KillBossCount 1): no boss spawns in the level;")) << Join(problems);
    EXPECT_FALSE(Mentions(problems, "(WinHp 1.5): a health share above 1 (full health);")) << Join(problems);

    // Targets exactly at what the level holds pass, and so do a health share and a score.
    for (const char* fragment : {"Data/LevelData row 1,", "Data/LevelRoadData row 1,", "mission 3 (Score",
                                 "mission 2 (WinHp 0.5)", "(KillCount 1)"})
        EXPECT_FALSE(Mentions(problems, fragment)) << fragment << "\nin:\n" << Join(problems);
}

TEST_F(MissionReachValidatorTest, NamesEveryCampaignLevelWithoutItsRows) {
    const std::vector<std::string> problems = Validate();
    for (const char* line : {"Data/LevelData: campaign level 5 has no row",
                             "Data/LevelRoadData: campaign level 30 has no sections row",
                             "Data/ZombieRoadData: campaign level 17 has no road pieces row",
                             "Data/ZombieRoadData: the endless level 10000 has no road pieces row"})
        EXPECT_TRUE(Mentions(problems, line)) << line << "\nin:\n" << Join(problems);
    for (const char* fragment : {"campaign level 4 ", "campaign level 31 ", "Data/LevelRoadData: the endless"})
        EXPECT_FALSE(Mentions(problems, fragment)) << fragment << "\nin:\n" << Join(problems);
}

TEST_F(MissionReachValidatorTest, MissingTablesAreLeftToTheTableCheck) {
    test::TempDir dir;
    test::ScopedAssetsRoot empty(dir.path());
    const std::vector<std::string> problems = Validate();
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

}  // namespace
}  // namespace hl
