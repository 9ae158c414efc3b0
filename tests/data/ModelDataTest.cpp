/*
 * Checks the shipped model table and the count of model types in use. A row id is the type times
 * 100 plus the level, so type 3 at level 10 is row 310, and the tests walk the table by building
 * ids that way. The first two tests read the shipped rows for their shape and for each hero's main
 * numbers. The last one replaces the rows with generated text to try incomplete and disabled
 * types.
 */
#include "data/ModelData.h"

#include "data/IDTool.h"
#include "data/ScopedAssetsRoot.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace hl {
namespace {

// Reads the shipped table.
class ModelDataTest : public ::testing::Test {
  protected:
    test::ScopedAssetsRoot root{HL_SOURCE_ASSETS};
};

TEST_F(ModelDataTest, EveryTypeHasTwentyRowsThatRamp) {
    ModelData table;
    ASSERT_TRUE(table.IsLoaded()) << table.GetLoadError();
    // Five types with 20 levels each; a new type changes this count, the next one and the bound of
    // the loop.
    EXPECT_EQ(table.GetDataRow(), 100);
    EXPECT_EQ(table.GetUseModelDataCount(), 5);
    for (int type = 1; type <= 5; ++type) {
        for (int level = 1; level <= 20; ++level) {
            const int id = IDTool::GetMaxModelId(type, level);
            SCOPED_TRACE(id);
            EXPECT_FALSE(table.GetName(id).empty());
            EXPECT_EQ(table.GetMaxLevel(id), 20);
            EXPECT_EQ(table.GetMidLevel(id), 10);
            EXPECT_TRUE(table.GetIsUse(id));
            // Level 1 is left out because id - 1 would be a base id such as 200, which has no row
            // to compare with, and because its cost may be 0, as it is for type 1.
            if (level > 1) {
                // Coins up to the mid level, jewels after; level 1 holds the unlock price.
                EXPECT_EQ(table.GetUpgradeCostType(id), level <= 10 ? "Coin" : "Jewel");
                EXPECT_GT(table.GetUpgradeCostCount(id), 0);
                EXPECT_GT(table.GetHP(id), table.GetHP(id - 1));
                EXPECT_GT(table.GetSpeed(id), table.GetSpeed(id - 1));
                // Violent time may stay level from one row to the next, so only the whole span
                // from level 1 to level 20 has to rise, which is checked after the inner loop.
                EXPECT_GE(table.GetViolentTime(id), table.GetViolentTime(id - 1));
            }
        }
        EXPECT_GT(table.GetViolentTime(type * 100 + 20), table.GetViolentTime(type * 100 + 1));
    }
}

TEST_F(ModelDataTest, ShippedHeroesMatchTheirRoles) {
    ModelData table;
    struct Hero {
        int type;
        const char* voice;
        float hp1, hp20, speed1, speed20;
        const char* unlockType;
        int unlockPrice;
    };
    const Hero heroes[] = {
        {1, "ZorvanPrimo", 100, 320, 6.5f, 7.5f, "Coin", 0},
        {2, "ZorvanElvo", 90, 280, 7.5f, 8.5f, "Coin", 6000},
        {3, "ZorvanMorrin", 100, 300, 6.5f, 7.5f, "Coin", 9000},
        {4, "ZorvanVesko", 140, 420, 6.0f, 6.8f, "Jewel", 120},
        {5, "ZorvanMother", 100, 300, 6.5f, 7.5f, "Jewel", 200},
    };
    for (const Hero& h : heroes) {
        const int first = h.type * 100 + 1;
        const int last = h.type * 100 + 20;
        SCOPED_TRACE(h.type);
        EXPECT_EQ(table.GetZorvanSound(first), h.voice);
        // The show sound is the voice name with "Show" added, such as "ZorvanElvoShow" for type 2,
        // and the level 20 row has to carry it too.
        EXPECT_EQ(table.GetZorvanShowSound(last), std::string(h.voice) + "Show");
        EXPECT_FLOAT_EQ(table.GetHP(first), h.hp1);
        EXPECT_FLOAT_EQ(table.GetHP(last), h.hp20);
        EXPECT_FLOAT_EQ(table.GetSpeed(first), h.speed1);
        EXPECT_FLOAT_EQ(table.GetSpeed(last), h.speed20);
        // The unlock price sits in the upgrade cost columns of the level 1 row: row 401 holds 120
        // jewels, the price of hero 4.
        EXPECT_EQ(table.GetUpgradeCostType(first), h.unlockType);
        EXPECT_EQ(table.GetUpgradeCostCount(first), h.unlockPrice);
        // The skills of the middle and top levels can already be read from the level 1 row, long
        // before the hero reaches those levels.
        EXPECT_FALSE(table.GetMidLevelSkill(first).empty());
        EXPECT_FALSE(table.GetMaxLevelSkillDesc(first).empty());
        EXPECT_GT(table.GetMidLevelSkillValue(first), 0.0f);
        EXPECT_GT(table.GetMaxLevelSkillValue(first), 0.0f);
    }
    // A base id (level 0) has no row of its own; screens read its level-1 row.
    EXPECT_EQ(table.GetName(300), "");
    EXPECT_EQ(table.GetName(IDTool::GetShowModelId(300)), table.GetName(301));
}

// Builds 20 rows for each type from 1 to types. The rows of falseType are marked not in use; its
// default 0 matches no type, so all rows are then in use. The lower-case "true" also checks that
// the spelling with a capital is not required.
std::string Rows(int types, int falseType = 0) {
    std::string text = "Id,IsUse\r\n";
    for (int type = 1; type <= types; ++type) {
        for (int level = 1; level <= 20; ++level) {
            text +=
                std::to_string(type * 100 + level) + "," + (type == falseType ? "False" : "true") + "\r\n";
        }
    }
    return text;
}

TEST_F(ModelDataTest, UseCountCountsWholeTypesInUse) {
    struct Case {
        std::string text;
        int count;
    };
    // Rows(3, 2) has 60 rows with 40 in use, which makes 2 types. Rows(2) with row 301 added has
    // 41 in use and still makes 2.
    const Case cases[] = {
        {Rows(0), 0},
        {Rows(3), 3},
        {Rows(3, 2), 2},
        {"Id,IsUse\r\n101,True\r\n", 0},  // fewer than 20 rows
        {Rows(2) + "301,True\r\n", 2},    // a partial type is not counted
    };
    for (const Case& c : cases) {
        ModelData table;
        // The table has already loaded the shipped rows when it was made, so the text has to
        // replace them: if it only added to them, Rows(0) would count 5 and not 0.
        ASSERT_TRUE(table.InitDataFromText(c.text, "Data/ModelData"));
        EXPECT_EQ(table.GetUseModelDataCount(), c.count) << c.text.size();
    }
}

}  // namespace
}  // namespace hl
