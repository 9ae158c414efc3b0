/*
 * Checks what SaveData hands out when a level is passed with a given number of stars, and what it
 * leaves in the player's save. The fixture loads a three-row level table from text; the tests pass
 * a level, the old best and the new stars, then compare the returned grants, the item counts and
 * the recorded stars. LevelData is a singleton shared by the whole process, so it is reset around
 * each test. Malformed reward entries are looked for in a captured log by table, row and column.
 */
#include "core/GamePassedGfitControllor.h"

#include "core/RunTables.h"
#include "data/LevelData.h"
#include "data/RewardData.h"
#include "platform/engine/Log.h"
#include "progress/PlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

using T = PlayerData::ItemType;
using Grants = std::vector<GamePassedGfitControllor::Grant>;

// Level 1 pays something for each star, level 2 has a broken star-1 text, level 3 has no awards.
constexpr const char* kLevels =
    "ID,MissionIdList,MissionNumList,DropItemRewardIdList,LevelAward1Star,LevelAward2Star,LevelAward3Star\r\n"
    "1,1|2|3,30|80|1000,1,1=300,1=200|2=5,2=10|8=1\r\n"
    "2,1|2|3,30|80|1000,1,1=100|99=5|2=x||2=3|3,2=1,2=1\r\n"
    "3,1|2|3,30|80|1000,1,,,\r\n";

class StarRewardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        LevelData::ResetInstance();
        ASSERT_TRUE(LevelData::Instance().InitDataFromText(kLevels, "Data/LevelData"));
    }
    // The small table must not stay behind in the singleton, where a later test in the same
    // process would read it.
    void TearDown() override { LevelData::ResetInstance(); }
    test::RunTables tables_;
};

// Payment covers the stars above oldStars up to stars. Going from 1 to 3 skips the 300 coins of
// star 1 and pays 200 coins and 5 jewels for star 2, then 10 jewels and 1 apple for star 3. Grants
// come back one per entry, in table order, not summed by type.
TEST_F(StarRewardTest, OnlyNewlyReachedStarsPay) {
    struct Case {
        std::string name;
        int oldStars;
        int stars;
        Grants paid;
        int recorded;  // the level's best afterwards
    };
    const std::vector<Case> cases = {
        {"first clear with three stars",
         0,
         3,
         {{T::Coin, 300}, {T::Coin, 200}, {T::Jewel, 5}, {T::Jewel, 10}, {T::Apple, 1}},
         3},
        {"from one star to three", 1, 3, {{T::Coin, 200}, {T::Jewel, 5}, {T::Jewel, 10}, {T::Apple, 1}}, 3},
        {"the same stars again", 2, 2, {}, 2},
        {"fewer stars", 3, 1, {}, 3},
    };
    for (const Case& c : cases) {
        PlayerData::ResetInstance();
        PlayerData& save = PlayerData::Instance();
        save.SetLevelStarState({c.oldStars});
        // Counts are compared as differences, so the test does not depend on what a reset save
        // starts with.
        const int coins = save.GetItemNum(T::Coin);
        const int jewels = save.GetItemNum(T::Jewel);
        EXPECT_EQ(GamePassedGfitControllor::SaveData(1, c.oldStars, c.stars), c.paid) << c.name;
        EXPECT_EQ(save.GetLevelStarState(1), c.recorded) << c.name;
        int coinPaid = 0, jewelPaid = 0;
        for (const auto& [type, n] : c.paid) {
            if (type == T::Coin) coinPaid += n;
            if (type == T::Jewel) jewelPaid += n;
        }
        EXPECT_EQ(save.GetItemNum(T::Coin), coins + coinPaid) << c.name;
        EXPECT_EQ(save.GetItemNum(T::Jewel), jewels + jewelPaid) << c.name;
    }
}

TEST_F(StarRewardTest, BadRewardTextsAreLoggedAndTheRestIsPaid) {
    PlayerData& save = PlayerData::Instance();
    const int coins = save.GetItemNum(T::Coin);
    // The capture has to exist before SaveData runs, since the errors are logged during that call.
    Log::Capture log;
    // Level 2, star 1: an unknown reward, a count that does not parse, an empty entry and one without "="
    // around two good entries.
    EXPECT_EQ(GamePassedGfitControllor::SaveData(2, 0, 1), (Grants{{T::Coin, 100}, {T::Jewel, 3}}));
    EXPECT_EQ(save.GetItemNum(T::Coin), coins + 100);
    for (const char* fragment :
         {"Data/LevelData row 2, column LevelAward1Star: reward 99 is not a row of Data/RewardData",
          "Data/LevelData row 2, column LevelAward1Star: entry \"2=x\"",
          "Data/LevelData row 2, column LevelAward1Star: entry \"\"",
          "Data/LevelData row 2, column LevelAward1Star: entry \"3\""}) {
        EXPECT_TRUE(log.Contains(Log::Level::Error, fragment)) << fragment;
    }
    // A level row without awards, and a level with no row at all: the stars are still recorded.
    EXPECT_TRUE(GamePassedGfitControllor::SaveData(3, 0, 1).empty());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Data/LevelData row 3, column LevelAward1Star: no reward"));
    EXPECT_TRUE(GamePassedGfitControllor::SaveData(5, 0, 1).empty());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Data/LevelData row 5, column LevelAward1Star: no reward"));
    EXPECT_EQ(save.GetLevelStarState(3), 1);
    EXPECT_EQ(save.GetLevelStarState(5), 1);
}

// Level n sits at index n - 1. Winning level 3 first pads levels 1 and 2 with zero; winning level
// 1 later fills its own slot and leaves the 2 alone.
TEST_F(StarRewardTest, ALevelWonOutOfOrderKeepsItsStarsInItsOwnEntry) {
    PlayerData& save = PlayerData::Instance();
    ASSERT_TRUE(save.GetLevelStarState().empty());
    GamePassedGfitControllor::SaveData(3, 0, 2);
    EXPECT_EQ(save.GetLevelStarState(), (std::vector<int>{0, 0, 2}));
    GamePassedGfitControllor::SaveData(1, 0, 1);
    EXPECT_EQ(save.GetLevelStarState(), (std::vector<int>{1, 0, 2}));
}

}  // namespace
}  // namespace hl
