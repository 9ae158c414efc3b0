/*
 * Checks how the level tables turn their cells into lists, award strings and plain values. Most
 * tests feed a few rows as text through InitDataFromText, so the expected values can be read off
 * the row beside them. Award cells hold only reward ids and counts, so their names and icons come
 * from the RewardData of the fixture folder, which is reset around each test. One test moves the
 * root to the shipped assets, and the last one covers ZombieType, which needs no table.
 */
#include "combat/ZombieType.h"
#include "data/BossDescData.h"
#include "data/LevelData.h"
#include "data/LevelRoadData.h"
#include "data/RewardData.h"
#include "data/ScopedAssetsRoot.h"
#include "data/ZombieGroupData.h"
#include "data/ZombieRoadData.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hl {
namespace {

// The level fixture holds rewards 1 (金币, Coin) and 2 (钻石, Jewel).
class LevelTablesTest : public ::testing::Test {
  protected:
    // The root member is set before this runs, so the next use of the shared rewards loads the
    // fixture's two rows. The reset in TearDown keeps those two rows from standing in for the full
    // table in later tests.
    void SetUp() override { RewardData::ResetInstance(); }
    void TearDown() override { RewardData::ResetInstance(); }

    test::ScopedAssetsRoot root{std::filesystem::path(HL_TEST_FIXTURES) / "data" / "level"};
};

TEST_F(LevelTablesTest, LevelListsSplitTheContentAndAreEmptyWithoutOne) {
    // Both tables read their list from the Content column, so one text serves for both.
    const std::string text =
        "ID,Content,Type\r\n"
        "1,101|102|103,\r\n"
        "2,,\r\n"
        "3,7,\r\n"
        "4,5||6,\r\n";
    LevelRoadData sections;
    ZombieRoadData roads;
    ASSERT_TRUE(sections.InitDataFromText(text, "Data/LevelRoadData"));
    ASSERT_TRUE(roads.InitDataFromText(text, "Data/ZombieRoadData"));
    using List = std::vector<std::string>;
    // An empty cell gives an empty list, not a list with one empty string, although the gap in
    // "5||6" does stay as an empty string. A level without a row looks the same as a level with an
    // empty cell.
    const std::pair<int, List> cases[] = {
        {1, {"101", "102", "103"}},
        {2, {}},
        {3, {"7"}},
        {4, {"5", "", "6"}},  // kept as written; the content check reports the gap
        {99, {}},             // no such level
    };
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(sections.GetSectionIDList(level), expected);
        EXPECT_EQ(roads.GetRoadIdList(level), expected);
    }
}

TEST_F(LevelTablesTest, LevelDataListsAreAbsentWhenEmpty) {
    LevelData levels;
    ASSERT_TRUE(
        levels.InitDataFromText("ID,MissionIdList,MissionNumList,DropItemRewardIdList,LevelAward1Star,"
                                "LevelAward2Star,LevelAward3Star\r\n"
                                "1,3|1,30|2.5,8|9,,,\r\n"
                                "2,,,,,,\r\n",
                                "Data/LevelData"));
    // The order of the cell is kept: "3|1" stays 3, 1. The mission ids and numbers are separate
    // lists matched by position, here 3 with 30 and 1 with 2.5, so sorting one of them would break
    // the pairs.
    EXPECT_EQ(levels.GetMissionIdList(1), (std::vector<int>{3, 1}));
    EXPECT_EQ(levels.GetMissionNumList(1), (std::vector<float>{30.0f, 2.5f}));
    EXPECT_EQ(levels.GetDropItemRewardIdList(1), (std::vector<int>{8, 9}));
    // An empty cell gives no value at all, unlike the road and section lists above, so a caller
    // has to test for one before using the list.
    EXPECT_FALSE(levels.GetMissionIdList(2).has_value());
    EXPECT_FALSE(levels.GetMissionNumList(2).has_value());
    EXPECT_FALSE(levels.GetDropItemRewardIdList(2).has_value());
}

TEST_F(LevelTablesTest, AwardStringNamesEachRewardAndLeavesOutWhatItCannotShow) {
    LevelData levels;
    ASSERT_TRUE(
        levels.InitDataFromText("ID,MissionIdList,MissionNumList,DropItemRewardIdList,LevelAward1Star,"
                                "LevelAward2Star,LevelAward3Star\r\n"
                                "1,,,,1=300,1=100|2=5,\r\n"
                                "2,,,,1=100|99=2|2=5,1=|=4||x=1|2=3,2=1=1\r\n",
                                "Data/LevelData"));
    struct Case {
        int stars;
        int level;
        const char* expected;
        bool logsError;
    };
    // Each "id=count" entry becomes name=item=icon=count, joined by |. In "1=100|99=2|2=5" entry
    // 99 is dropped and the other two stay. In "1=|=4||x=1|2=3" the entries lack a count, lack an
    // id, are empty or have an id that is no number, so only "2=3" is left. "2=1=1" has one part
    // too many and leaves nothing.
    const Case cases[] = {
        {1, 1, "金币=Coin=coin_icon=300", false},
        {2, 1, "金币=Coin=coin_icon=100|钻石=Jewel=jewel_icon=5", false},
        {3, 1, "", false},                                                // no award
        {1, 2, "金币=Coin=coin_icon=100|钻石=Jewel=jewel_icon=5", true},  // reward 99 does not exist
        {2, 2, "钻石=Jewel=jewel_icon=3", true},                          // broken entries left out
        {3, 2, "", true},                                                 // three parts
        {1, 42, "", false},                                               // no such level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, level " + std::to_string(c.level));
        // Made anew for each case, so an error logged by one case cannot satisfy or fail the next.
        Log::Capture log;
        EXPECT_EQ(levels.GetLevelAwardStarStr(c.stars, c.level), c.expected);
        // An empty result has two meanings: no award or no such level, which is silent, and a cell
        // with nothing usable, which is logged.
        EXPECT_EQ(log.HasErrors(), c.logsError);
        if (c.logsError) {
            EXPECT_TRUE(log.Contains(Log::Level::Error, "Data/LevelData row " + std::to_string(c.level) +
                                                            ", column LevelAward" + std::to_string(c.stars) +
                                                            "Star"));
        }
    }
}

TEST_F(LevelTablesTest, ShippedRewardsNameAnItemAndAnIconEach) {
    test::ScopedAssetsRoot shipped{HL_SOURCE_ASSETS};
    // Loads from the current root when it is made, so it has to come after the shipped root is
    // set.
    RewardData rewards;
    ASSERT_TRUE(rewards.IsLoaded()) << rewards.GetLoadError();
    std::vector<std::string> problems;
    rewards.Validate(problems);
    // The message is built only when the check fails, and then problems has at least one entry for
    // problems[0] to read.
    EXPECT_TRUE(problems.empty()) << problems[0];
    // Adding a reward to the shipped table means changing this count and the id 20 that is
    // expected to be absent below.
    EXPECT_EQ(rewards.GetDataRow(), 19);
    EXPECT_EQ(rewards.GetName(7), "子弹");
    EXPECT_EQ(rewards.GetItemType(7), PlayerData::ItemType::BulletCount);
    EXPECT_EQ(rewards.GetIconName(4), "shield_icon");
    EXPECT_EQ(rewards.GetItemType(19), PlayerData::ItemType::Score);
    EXPECT_TRUE(rewards.HasReward(1));
    EXPECT_FALSE(rewards.HasReward(20));
}

TEST_F(LevelTablesTest, GroupAndBossAccessors) {
    ZombieGroupData groups;
    ASSERT_TRUE(groups.InitDataFromText("ID,Content,DeltaTime,Note\r\n3,0:1^^0*0*0^PlayerPosition^,0.75,\r\n",
                                        "Data/ZombieGroupData"));
    // The cell comes back whole; GetContent does not split it into entries or fields.
    EXPECT_EQ(groups.GetContent(3), "0:1^^0*0*0^PlayerPosition^");
    EXPECT_FLOAT_EQ(groups.GetDeltaTime(3), 0.75f);
    BossDescData bosses;
    // Read from the fixture folder, unlike the group row above, which is given as text.
    EXPECT_EQ(bosses.GetDescStr(5), "big one");
    EXPECT_EQ(bosses.GetDescStr(6), "");
}

TEST(ZombieTypeTest, NamesValuesAndBosses) {
    const std::pair<const char*, int> all[] = {
        {"minotaur", 1},    {"mummy", 2},     {"skull", 3},      {"spider", 4},
        {"vortBoss", 5},    {"pigHead", 6},   {"zombie", 7},     {"grelkBoss", 8},
        {"quillonBoss", 9}, {"dravBoss", 10}, {"snarlBoss", 11}, {"obsidrakBoss", 12},
    };
    for (const auto& [name, value] : all) {
        SCOPED_TRACE(name);
        const auto type = static_cast<ZombieType>(value);
        EXPECT_EQ(ZombieTypeName(type), name);
        EXPECT_EQ(ZombieTypeFromName(name), type);
        // The boss values are not one range: 5 is a boss, 6 and 7 are not, and 8 to 12 are.
        EXPECT_EQ(IsBossType(type), value == 5 || value >= 8);
    }
    // Names are matched by case: "zombie" is 7, but "Zombie" is nothing.
    EXPECT_FALSE(ZombieTypeFromName("Zombie").has_value());
    EXPECT_FALSE(ZombieTypeFromName("").has_value());
    // A value outside the enum is named by its number and is no boss, so the boss test cannot
    // simply accept everything from 8 up.
    EXPECT_EQ(ZombieTypeName(static_cast<ZombieType>(99)), "99");
    EXPECT_FALSE(IsBossType(static_cast<ZombieType>(99)));
}

}  // namespace
}  // namespace hl
