/*
 * Checks how weapon ids are turned into rows and values. An id is type times 100 plus level, and
 * columns that describe the whole type are read from the level 1 row whichever level is asked for.
 * Most tests parse a small table from text; the last one loads the shipped data and checks its
 * shape. Reading is lenient: a bad number is logged and gives 0, and CheckColumns gathers such
 * problems in a list.
 */
#include "combat/WeaponData.h"

#include "data/ScopedAssetsRoot.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

// Level 2 rows carry their own copies of the type-wide columns, to show they are never read.
constexpr const char* kTable =
    "ID,weaponName,weaponItemName,weaponPrefabName,bulletPrefabName,coolTime,damage,maxLevel,critical,"
    "zhaohuanCost,zhaohuanCostType,Desc,spriteName,IsShow\r\n"
    "101,Pistol,Card P,Set_P,B_P,0.5,10,2,5,0,Coin,Old friend,pistol_icon,True\r\n"
    "102,Wrong,Wrong card,Set_P2,B_P*B_P,0.25,20,9,15,999,Jewel,Wrong,wrong_icon,False\r\n"
    "201,Rifle,Card R,Set_R,B_R,0.1,8,1,5,1500,Coin,Hold it,rifle_icon,False\r\n"
    "301,Beam,Card B,Set_B,Beam,0.2,11,1,5,80,Jewel,Burns,beam_icon,True\r\n"
    "x01,Junk,,,,,,,,,,,,True\r\n";

class WeaponDataTest : public ::testing::Test {
  protected:
    // A table that fails to parse stops the test here, before any look-up.
    void SetUp() override { ASSERT_TRUE(table.InitDataFromText(kTable, "Data/WeaponData")); }
    WeaponData table;
};

TEST_F(WeaponDataTest, TypeWideColumnsComeFromTheLevelOneRow) {
    EXPECT_EQ(table.GetWeaponName(102), "Pistol");
    EXPECT_EQ(table.GetWeaponItemName(102), "Card P");
    // Row 102 itself says 9; the answer 2 comes from row 101.
    EXPECT_EQ(table.GetMaxLevel(102), 2);
    EXPECT_EQ(table.GetZhaohuanCost(102), 0);
    EXPECT_EQ(table.GetZhaohuanCostType(102), "Coin");
    EXPECT_EQ(table.GetDesc(102), "Old friend");
    EXPECT_EQ(table.GetSpriteName(102), "pistol_icon");
    EXPECT_TRUE(table.GetIsShow(102));
    // The level's own numbers and templates.
    EXPECT_EQ(table.GetPrefabName(102), "Set_P2");
    // The star in B_P*B_P separates two entries, and a repeated name is kept twice.
    EXPECT_EQ(table.GetBulletPrefabName(102), (std::vector<std::string>{"B_P", "B_P"}));
    EXPECT_FLOAT_EQ(table.GetDamage(102), 20.0f);
    EXPECT_FLOAT_EQ(table.GetCritical(102), 15.0f);
    // A base id (level 0) is read through its level-1 row for the type-wide columns too.
    EXPECT_EQ(table.GetWeaponName(100), "Pistol");
}

TEST_F(WeaponDataTest, TopLevelLookUps) {
    // The top id is the type's base plus its maxLevel: 100 + 2 = 102.
    EXPECT_EQ(table.GetMaxID(101), 102);
    EXPECT_EQ(table.GetMaxID(201), 201);
    EXPECT_FLOAT_EQ(table.GetMaxDamage(101), 20.0f);
    EXPECT_FLOAT_EQ(table.GetMaxCritical(101), 15.0f);
    // Speed is shots per second, one over the top level's cool time: 1 / 0.25 = 4, and for the
    // beam 1 / 0.2 = 5.
    EXPECT_FLOAT_EQ(table.GetMaxSpeed(101), 4.0f);
    EXPECT_FLOAT_EQ(table.GetMaxSpeed(301), 5.0f);
}

TEST_F(WeaponDataTest, WeaponCountIsLevelOneRowsWithWholeNumberIds) {
    // Rows 101, 201 and 301 count. 102 is not level 1, and x01 is not a whole number although it
    // is marked as shown.
    EXPECT_EQ(table.GetWeaponCount(true), 3);
    EXPECT_EQ(table.GetWeaponCount(false), 2);  // the rifle is not shown
}

TEST_F(WeaponDataTest, SystemWeaponIdsTakeTheFirstOwnedLevelOfEachType) {
    test::TempDir dir;
    // The folder is switched before the preferences are reloaded and the player data is reset, so
    // both start from an empty folder.
    DataFolder::Set(dir.path());
    PlayerPrefs::Reload();
    PlayerData::ResetInstance();
    struct Case {
        std::vector<int> owned;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{101}, {101, 201, 301}},
        {{301, 102, 101}, {102, 201, 301}},
        // Level 0 is "not owned": the type is built at level 1.
        {{200, 102}, {102, 201, 301}},
        {{}, {101, 201, 301}},
    };
    for (const Case& c : cases) {
        PlayerData::Instance().SetWeaponState(c.owned);
        EXPECT_EQ(table.GetAllSystemWeaponIds(), c.expected) << ::testing::PrintToString(c.owned);
    }
    // Drops the instance that holds this test's owned weapons.
    PlayerData::ResetInstance();
}

TEST_F(WeaponDataTest, ABadNumberIsLoggedWithTableRowAndColumnAndReadsAsZero) {
    WeaponData broken;
    ASSERT_TRUE(
        broken.InitDataFromText("ID,damage,coolTime,maxLevel\r\n101,ten,0.5,1\r\n", "Data/WeaponData"));
    // Capture starts after the table is loaded, so the error has to come from the read itself.
    Log::Capture log;
    EXPECT_FLOAT_EQ(broken.GetDamage(101), 0.0f);
    // One bad cell does not spoil its row.
    EXPECT_FLOAT_EQ(broken.GetCoolTime(101), 0.5f);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Data/WeaponData row 101, column damage"))
        << log.Lines().size();
    std::vector<std::string> problems;
    broken.CheckColumns(problems);
    bool named = false;
    for (const std::string& p : problems)
        named = named || p.find("row 101, column damage") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST(WeaponDataShipped, SevenTypesOfTenLevelsAndTheViolentWeapon) {
    // Set before the table is built, because the table loads itself from the assets root.
    test::ScopedAssetsRoot root{HL_SOURCE_ASSETS};
    WeaponData table;
    ASSERT_TRUE(table.IsLoaded()) << table.GetLoadError();
    std::vector<std::string> problems;
    table.CheckColumns(problems);
    // The message is evaluated only on failure, when the list has a first entry.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(table.GetWeaponCount(true), 7);
    EXPECT_EQ(table.GetWeaponCount(false), 6);
    // Compares ids such as 101 and 110, the first and tenth level of each type. Type 7 has a
    // single level and is checked apart.
    for (int type = 1; type <= 6; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(table.GetMaxLevel(type * 100 + 1), 10);
        EXPECT_GT(table.GetDamage(type * 100 + 10), table.GetDamage(type * 100 + 1) * 1.8f);
        EXPECT_GT(table.GetCritical(type * 100 + 10), table.GetCritical(type * 100 + 1));
    }
    EXPECT_EQ(table.GetMaxLevel(701), 1);
    EXPECT_EQ(table.GetBulletThroughNum(701), 5);
    EXPECT_EQ(table.GetUseBulletCount(101), 0);
    EXPECT_FALSE(table.GetIsCanHoldToFire(101));
    EXPECT_EQ(table.GetPrefabName(104), "WeaponSet_1");
    // The pistol turns into a pair between levels 4 and 5, and its bullet list grows to two with
    // it.
    EXPECT_EQ(table.GetPrefabName(105), "WeaponSet_1_Dual");
    EXPECT_EQ(table.GetBulletPrefabName(105).size(), 2u);
}

}  // namespace
}  // namespace hl
