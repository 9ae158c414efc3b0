/*
 * Reads the player skill items, first from the shipped table and then from a row with an unknown
 * item name. Most getters take a row id, while GetSkillTime takes the kind of skill.
 */
#include "data/PlayerSkillData.h"

#include "data/ScopedAssetsRoot.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(PlayerSkillDataTest, ShippedItemsReadByType) {
    test::ScopedAssetsRoot root{HL_SOURCE_ASSETS};
    PlayerSkillData table;
    ASSERT_TRUE(table.IsLoaded()) << table.GetLoadError();
    EXPECT_EQ(table.GetItemType(1), PlayerData::ItemType::ProtectShield);
    EXPECT_EQ(table.GetItemType(2), PlayerData::ItemType::FlyBomb);
    EXPECT_EQ(table.GetItemType(3), PlayerData::ItemType::BulletTime);
    for (int id = 1; id <= 3; ++id) {
        const PlayerData::ItemType cost = table.GetCostType(id);
        EXPECT_TRUE(cost == PlayerData::ItemType::Coin || cost == PlayerData::ItemType::Jewel) << id;
        EXPECT_GT(table.GetCostCount(id), 0) << id;
        EXPECT_FALSE(table.GetTypeName(id).empty()) << id;
    }
    // Only these two kinds are required to have a duration; FlyBomb is left out.
    EXPECT_GT(table.GetSkillTime(PlayerSkillItemType::ProtectShield), 0.0f);
    EXPECT_GT(table.GetSkillTime(PlayerSkillItemType::BulletTime), 0.0f);
}

TEST(PlayerSkillDataTest, AnUnknownItemNameIsLoggedWithItsCell) {
    PlayerSkillData table;
    ASSERT_TRUE(table.InitDataFromText("Id,ItemType,CostType\r\n1,Shield,Coin\r\n", "Data/PlayerSkillData"));
    // Starts after the text is loaded, so the error it finds must come from reading the cell.
    Log::Capture capture;
    // An unknown name reads as Score, a real item type, so only the log shows the fault. The cost
    // type of the same row still reads normally.
    EXPECT_EQ(table.GetItemType(1), PlayerData::ItemType::Score);
    EXPECT_EQ(table.GetCostType(1), PlayerData::ItemType::Coin);
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Data/PlayerSkillData row 1, column ItemType"));
}

}  // namespace
}  // namespace hl
