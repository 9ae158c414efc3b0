/*
 * Runs the table validation over a fixture folder whose rows each show a fault or are sound, and
 * checks the messages it collects. The first test goes through ValidateTables, so problems from
 * several validators land in one list; it is searched for each expected line and then for rows
 * that must not appear. The second test calls LevelContentValidator alone on an empty folder and
 * expects silence. Shared templates and item tables are dropped before and after each test,
 * because both are loaded from whichever assets root is active.
 */
#include "data/LevelContentValidator.h"

#include "app/ComponentTypes.h"
#include "data/PropItemData.h"
#include "data/ScopedAssetsRoot.h"
#include "data/TableValidator.h"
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

// The fixture's level tables and templates: every first row is sound, the others each show a fault.
class LevelContentValidatorTest : public ::testing::Test {
  protected:
    // The component types are needed by the checks that a template fits its table, such as a road
    // piece that must carry a Road.
    void SetUp() override {
        Forget();
        RegisterComponentTypes();  // what each template's components are
    }
    void TearDown() override { Forget(); }
    // Shared by SetUp and TearDown so both drop the same state. A table left over from another
    // assets root would otherwise be judged in place of the fixture's.
    static void Forget() {
        Templates::Clear();
        ZombieItemData::ResetInstance();
        PropItemData::ResetInstance();
    }

    test::ScopedAssetsRoot root{std::filesystem::path(HL_TEST_FIXTURES) / "data" / "level"};
};

// When a check or its wording changes, the fixture row and the line here have to change together,
// since the table, row number, column and entry are matched as text.
TEST_F(LevelContentValidatorTest, NamesTableRowColumnAndEntryOfEveryFault) {
    Log::Capture log;
    std::vector<std::string> problems;
    // A single fault makes the result false, so this says little by itself; the searches below
    // show which faults were found.
    EXPECT_FALSE(ValidateTables(problems));
    // Some strings stop at the column, which leaves the rest of that message free to change.
    // Others span two tables: an unknown id is reported where it is written, while the missing
    // fruit template is reported at the RewardData row that names it, with the enemy that drops
    // it. One row can raise several lines, as enemy row 31 does for its health, speed, coin rate
    // and fruit chance.
    const char* expected[] = {
        "Data/LevelRoadData row 1, column Content: section 9 is not a row of Data/SectionData",
        "Data/LevelRoadData row 2, column Content: the level has no sections",
        "Data/ZombieRoadData row 1, column Content: road piece 5 is not a row of Data/EnvironmentItemData",
        "Data/ZombieItemData row 2, column PrefableName: template \"Zombie_Missing\" does not exist",
        "Data/ZombieItemData row 2, column MonType",
        "Data/ZombieItemData row 2, column DropFruitRateArr: 2 rates for 1 ids",
        "Data/PropItemData row 2, column PrefableName: no template named",
        "Data/SectionData row 2, column Content: entry \"ZombeGroup:1\"",
        "Data/SectionData row 3, column Content: 0 road groups",
        "Data/SectionData row 3, column Content: 2 zombie groups",
        "Data/SectionData row 4, column Content: entry \"RoadGroup:7\": 7 is not a row of Data/RoadGroupData",
        "Data/SectionData row 4, column Content: entry \"\"",
        "Data/RoadGroupData row 2, column Content: entry \"RoadGroup_B:0\": the length 0 is not above 0",
        "Data/RoadGroupData row 3, column Content: entry \"RoadGroup_A:-5\": the length -5 is not above 0",
        "Data/LevelRoadData row 3, column Content: section id -4 is below 0",
        "Data/SectionData row 5, column Content: entry \"PropGroup:-2\": the id -2 is below 0",
        "Data/ZombieGroupData row 3, column Content: entry \"1^^0*0*0^PlayerPosition^0*0*0*0^\": field 4: "
        "\"0*0*0*0\" is a zero rotation",
        "Data/ZombieGroupData row 4, column Content: entry \"-1:1^^0*0*0^PlayerPosition^\": the wait -1 is "
        "below 0",
        "Data/ZombieGroupData row 5, column Content: entry \"1^^0*0*0^PlayerPosition^^0*1*1\": field 5: "
        "\"0*1*1\" is not a scale above 0",
        "Data/ZombieGroupData row 6, column Content: entry \"1^^0*0*0^PlayerPosition^^^^more\": 1 field after "
        "the last",
        "Data/PropGroupData row 3, column Content: entry \"1^^0*0*0^^-1*1*1\": field 4: \"-1*1*1\" is not a "
        "scale above 0",
        "Data/PropGroupData row 4, column Content: entry \"1^^0*0*0^^^^x\": 1 field after the last",
        "Data/LevelData row 3, column LevelAward1Star: entry \"1=0\": the count 0 is below 1",
        "Data/ZombieGroupData row 2, column Content: entry \"3^^0*0*0^PlayerPosition^\": field 0",
        "Data/PropGroupData row 2, column Content: entry \"1^^0*0^\": field 2",
        "Data/LevelData row 2, column LevelAward2Star: entry \"99=2\": reward 99 is not a row of "
        "Data/RewardData",
        "Data/LevelData row 2, column LevelAward3Star: entry \"1=x\"",
        "Data/LevelData row 2, column DropItemRewardIdList: reward 99",
        "Data/BossDescData row 7: not the ZombieType value of a boss",
        "Data/ZombieItemData row 30, column DropFruitArr: fruit 50 is not a row of Data/RewardData",
        "Data/ZombieItemData row 30, column DropPropArr: pickup 7 is not a row of Data/PropItemData",
        "Data/RewardData row 10, column IconName: fruit dropped by Data/ZombieItemData row 30 has no template "
        "\"banana_missing\"",
        // The knife, second entry of its row; the coin before it does not read a timing.
        "Data/PropGroupData row 6, column Content: entry \"3^^0*0*0^^^x&1&2\": field 5: other info \"x&1&2\" is "
        "not <id>&<delay>&<rise time>; the template's timing is kept",
        "Data/PropGroupData row 7, column Content: entry \"3^^0*0*0^^^7&-1&0.5\": field 5: other info "
        "\"7&-1&0.5\" has a time below 0",
        "Data/ZombieItemData row 33, column MonType: the boss grelkBoss has no row 8 in Data/BossDescData",
        // Templates that are not what their table needs.
        "Data/EnvironmentItemData row 2, column PrefableName: template \"Sign_A\" carries no Road",
        "Data/PropItemData row 4, column PrefableName: template \"Road_A\" carries no pickup or obstacle",
        "Data/ZombieItemData row 34, column PrefableName: template \"Coin_A\" carries no ZombieObs",
        "Data/RoadGroupData row 4, column Content: template \"Road_A\" carries no RoadGroup",
        // Numbers out of their range.
        "Data/ZombieItemData row 31, column HP: 0 must be above 0",
        "Data/ZombieItemData row 31, column MoveSpeed: -1.2 must not be below 0",
        "Data/ZombieItemData row 31, column AddCoinRate: 1.5 must be within 0..1",
        "Data/ZombieItemData row 31, column DropFruitRateArr: the chance 2 is not within 0..1",
        "Data/ZombieGroupData row 8, column DeltaTime: -0.5 must not be below 0",
    };
    // The number of problems is not checked, so a new check may add lines for the faulty rows
    // without breaking this test. A failure prints the whole list, which shows whether the message
    // is absent or only worded differently.
    for (const char* line : expected)
        EXPECT_TRUE(Mentions(problems, line)) << line << "\nin:\n" << Join(problems);

    // The sound rows raise nothing.
    const char* clean[] = {
        "Data/ZombieRoadData row 2",      "Data/ZombieItemData row 1,", "Data/PropItemData row 1",
        "Data/SectionData row 1,",        "Data/RoadGroupData row 1,", "Data/ZombieGroupData row 1,",
        "Data/PropGroupData row 1,",      "Data/LevelData row 1,",     "Data/BossDescData row 5",
        "Data/EnvironmentItemData row 1", "Data/RewardData row 1,",   "Data/RewardData row 8,",
        "Data/RewardData row 9,",
        // A boss with its description.
        "Data/ZombieItemData row 32,",
        // A good knife timing, and a timing on a coin, which does not read it.
        "Data/PropGroupData row 5,",
        // A rotation not of unit length is brought to it without a word.
        "Data/ZombieGroupData row 7,",
    };
    // The comma after a row number matters: "Data/RewardData row 1" without it would also match
    // the row 10 message expected above and fail here. A new faulty row must therefore not share
    // its beginning with one of these fragments.
    for (const char* fragment : clean)
        EXPECT_FALSE(Mentions(problems, fragment)) << fragment << "\nin:\n" << Join(problems);
}

// Keeps one missing file from being reported twice: a table that is not there belongs to the
// general table check, and this validator must stay quiet about it instead of calling every
// reference into it broken.
TEST_F(LevelContentValidatorTest, MissingTablesAreLeftToTheTableCheck) {
    test::TempDir dir;
    // Takes over from the fixture's root for this test. It is declared after the directory it
    // points to, so it is destroyed first and the earlier root is never replaced by a path that
    // has gone.
    test::ScopedAssetsRoot empty(dir.path());
    Log::Capture log;
    std::vector<std::string> problems;
    // Called directly, because ValidateTables would mix in the lines of other checks and the list
    // could not be expected to be empty.
    LevelContentValidator::Validate(problems);
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

}  // namespace
}  // namespace hl
