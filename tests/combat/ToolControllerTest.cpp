// The burst point of a drop and the affordable-upgrade counts of heroes and weapons, over small tables.
#include "combat/ToolController.h"

#include "combat/WeaponData.h"
#include "data/ModelData.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

// Weapon type 1: three levels; leaving level 1 costs 300 coins, level 2 5 jewels. Type 2: two levels at
// 300 coins each; 1,500 coins to summon. Type 3: one coin level priced in nothing we know.
constexpr const char* kWeapons =
    "ID,maxLevel,upgradeCost,upgradeCostType,zhaohuanCost,zhaohuanCostType\r\n"
    "101,4,300,Coin,0,Coin\r\n"
    "102,4,5,Jewel,0,Coin\r\n"
    "103,4,300,Coin,0,Coin\r\n"
    "104,4,0,Coin,0,Coin\r\n"
    "201,3,300,Coin,1500,Coin\r\n"
    "202,3,300,Coin,1500,Coin\r\n"
    "203,3,0,Coin,1500,Coin\r\n"
    "301,2,10,Shell,0,Coin\r\n"
    "302,2,0,Coin,0,Coin\r\n";
// Hero type 1: three levels, reaching level 2 costs 300 coins and level 3 200 coins. Type 2: unlocked
// for 40 jewels; reaching level 2 costs 10 jewels.
constexpr const char* kModels =
    "ID,UpgradeCostType,UpgradeCostCount,MaxLevel\r\n"
    "101,Coin,0,3\r\n"
    "102,Coin,300,3\r\n"
    "103,Coin,200,3\r\n"
    "201,Jewel,40,2\r\n"
    "202,Jewel,10,2\r\n";

// The purse, the weapon table and the model table are shared instances, so each test gets its own
// temporary folder and rebuilds them.
class ToolControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is switched before the prefs are reloaded and the instances dropped, so that
        // nothing saved by another test reaches the purse.
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        WeaponData::ResetInstance();
        ModelData::ResetInstance();
        ASSERT_TRUE(WeaponData::Instance().InitDataFromText(kWeapons, "Data/WeaponData"));
        ASSERT_TRUE(ModelData::Instance().InitDataFromText(kModels, "Data/ModelData"));
    }
    void TearDown() override {
        PlayerData::ResetInstance();
        WeaponData::ResetInstance();
        ModelData::ResetInstance();
    }
    // Sets both balances outright instead of adding to them, so a case never inherits coins or
    // jewels from the one before.
    static void Purse(int coins, int jewels) {
        PlayerData::Instance().SetItemNum(PlayerData::ItemType::Coin, coins);
        PlayerData::Instance().SetItemNum(PlayerData::ItemType::Jewel, jewels);
    }

    test::TempDir dir_;
};

// The point is the origin plus the radius times the cosine and sine of an angle in degrees: 0 lies
// along +x, 90 along +y. At 135 both parts are 60 * 0.7071 = 42.4264, negative in x, and z passes
// through unchanged.
TEST_F(ToolControllerTest, TheBurstPointLiesOnTheCircleAtTheAngle) {
    const glm::vec3 o(10.0f, 20.0f, 5.0f);
    const glm::vec3 right = ToolController::GetDropPosition(o, 60.0f, 0.0f);
    const glm::vec3 up = ToolController::GetDropPosition(o, 60.0f, 90.0f);
    const glm::vec3 diag = ToolController::GetDropPosition(o, 60.0f, 135.0f);
    EXPECT_NEAR(right.x, 70.0f, 1e-4f);
    EXPECT_NEAR(right.y, 20.0f, 1e-4f);
    EXPECT_NEAR(up.x, 10.0f, 1e-4f);
    EXPECT_NEAR(up.y, 80.0f, 1e-4f);
    EXPECT_NEAR(diag.x, 10.0f - 42.4264f, 1e-3f);
    EXPECT_NEAR(diag.y, 20.0f + 42.4264f, 1e-3f);
    EXPECT_FLOAT_EQ(diag.z, 5.0f);
}

// Each step is paid from what the earlier steps left. With 600 coins and 5 jewels, weapon 101 pays
// 300 coins, 5 jewels and 300 coins, giving 3; with 4 jewels it stops after the first step,
// although the 300 coins left would cover row 103. An id ending in 00 is a type not yet owned,
// priced by its summon columns.
TEST_F(ToolControllerTest, WeaponUpgradesAreCountedWhileEachLevelCanBePaidInItsOwnCurrency) {
    struct Case {
        int weapon, coins, jewels, count;
        const char* why;
    };
    const Case cases[] = {
        {104, 99999, 999, 0, "at its top level"},
        {201, 500, 0, 1, "500 coins pay one of two 300-coin levels"},
        {201, 600, 0, 2, "and 600 both"},
        {202, 600, 0, 1, "from level 2 only the last level is left"},
        {101, 600, 5, 3, "the jewel level leaves the coins for the next coin level"},
        {101, 600, 4, 1, "a level that cannot be paid stops the count"},
        {200, 1500, 0, 1, "not owned: the summon price is in stock"},
        {200, 1499, 0, 0, "not owned: it is not"},
        {301, 99999, 999, 0, "a price in an unknown currency cannot be paid"},
    };
    for (const Case& c : cases) {
        Purse(c.coins, c.jewels);
        EXPECT_EQ(ToolController::GetWeaponTipCounnt(c.weapon), c.count) << c.weapon << ": " << c.why;
    }
}

// Here the price sits in the row of the level reached, not of the level left: model 101 pays 300
// from row 102 and 200 from row 103, so 500 coins give 2 and 499 give 1. Model 200 pays the 40
// jewels of row 201, which leaves nothing for the 10 of row 202.
TEST_F(ToolControllerTest, HeroUpgradesCountTheLevelsStillToReachUpToTheTop) {
    struct Case {
        int model, coins, jewels, count;
        const char* why;
    };
    const Case cases[] = {
        {103, 99999, 999, 0, "at its top level"},
        {101, 500, 0, 2, "300 then 200 coins"},
        {101, 499, 0, 1, "the second level is 1 coin short"},
        {102, 200, 0, 1, "the last level is counted"},
        {200, 0, 40, 1, "not owned: 40 jewels unlock it"},
        {200, 1000, 39, 0, "not owned: coins do not pay a jewel price"},
        {201, 0, 10, 1, "owned: one jewel level"},
    };
    for (const Case& c : cases) {
        Purse(c.coins, c.jewels);
        EXPECT_EQ(ToolController::GetTipCounnt(c.model), c.count) << c.model << ": " << c.why;
    }
}

}  // namespace
}  // namespace hl
