/*
 * Checks how run settings are read from JSON. The first test validates the shipped settings and
 * reads them through the singleton. The second hands small texts to FromText and compares three
 * results of each read: the problem list, the captured log and the returned settings. A
 * default-constructed RunSettings shows what a rejected value falls back to.
 */
#include "core/RunSettings.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(RunSettings, TheShippedFileReadsWithoutProblems) {
    std::vector<std::string> problems;
    RunSettings::Validate(problems);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
    const RunSettings& s = RunSettings::Instance();
    EXPECT_GE(s.freeRebornTimes, 1);
    EXPECT_GE(s.rebornCostCount, 1);
    EXPECT_NE(s.rebornNameText.find("NameStr"), std::string::npos);
}

TEST(RunSettings, ABrokenValueIsNamedAndKeepsItsDefault) {
    const RunSettings defaults;
    struct Case {
        const char* text;
        const char* namedKey;
    };
    // A nested key is named with a dot and a shop row by its index from 0, so the bad second row
    // is "Shop[1].Count".
    const Case cases[] = {
        {"{ not json", "Data/RunSettings: "},
        {"[1, 2]", "must be a JSON object"},
        {R"({"FreeRebornTimes": -1})", "FreeRebornTimes"},
        {R"({"FreeRebornTimes": "two"})", "FreeRebornTimes"},
        {R"({"RebornCost": {"CostType": "Gold", "Count": 5}})", "RebornCost.CostType"},
        {R"({"RebornCost": {"CostType": "Coin", "Count": 0}})", "RebornCost.Count"},
        {R"({"RebornTexts": {"Button": ""}})", "RebornTexts.Button"},
        {R"({"RebornTexts": {"NameLine": "英雄倒下了！"}})", "RebornTexts.NameLine: no \"NameStr\""},
        {R"({"Strength": {"JewelPrice": 2.5, "Count": 5}})", "Strength.JewelPrice"},
        {R"({"Shop": {"Item": "Coin"}})", "Shop"},
        {R"({"Shop": [{"Item": "Sword", "Count": 1, "JewelPrice": 5}]})", "Shop[0].Item"},
        {R"({"Shop": [{"Item": "Coin", "Count": 100, "JewelPrice": 1}, {"Item": "FlyBomb", "Count": 0, "JewelPrice": 5}]})",
         "Shop[1].Count"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        // A fresh capture for each case, so the lines checked below come from this text alone.
        Log::Capture log;
        const RunSettings s = RunSettings::FromText(c.text, &problems);
        // Must stop here on an empty list, because the message further down reads
        // problems.front().
        ASSERT_FALSE(problems.empty()) << c.text;
        bool named = false;
        for (const auto& p : problems) named = named || p.find(c.namedKey) != std::string::npos;
        EXPECT_TRUE(named) << c.text << " -> " << problems.front();
        EXPECT_FALSE(log.Lines().empty()) << c.text;
        // These floors hold whichever key was broken: a Count of 0 or a FreeRebornTimes of -1 must
        // not reach the settings.
        EXPECT_GE(s.freeRebornTimes, 0);
        EXPECT_GE(s.rebornCostCount, 1);
        EXPECT_GE(s.strengthJewelPrice, 1);
        EXPECT_FALSE(s.rebornButtonText.empty());
    }
    // A good value next to a bad one is still taken.
    const RunSettings s = RunSettings::FromText(
        R"({"FreeRebornTimes": 4, "RebornCost": {"CostType": "Coin", "Count": -3}})");
    EXPECT_EQ(s.freeRebornTimes, 4);
    EXPECT_EQ(s.rebornCostType, PlayerData::ItemType::Coin);
    // Only the -3 is replaced; the Coin beside it in the same object is kept.
    EXPECT_EQ(s.rebornCostCount, defaults.rebornCostCount);

    // Shop rows: an unknown item is left out, the good rows are sold, no rows at all keeps the defaults.
    const RunSettings shop = RunSettings::FromText(
        R"({"Shop": [{"Item": "Sword", "Count": 1, "JewelPrice": 5}, {"Item": "BulletTime", "Count": 2, "JewelPrice": 9}]})");
    // Sword is dropped, so two rows give one offer and BulletTime moves to index 0.
    ASSERT_EQ(shop.shopOffers.size(), 1u);
    EXPECT_EQ(shop.shopOffers[0].item, PlayerData::ItemType::BulletTime);
    EXPECT_EQ(shop.shopOffers[0].count, 2);
    EXPECT_EQ(shop.shopOffers[0].jewelPrice, 9);
    const RunSettings allBad = RunSettings::FromText(R"({"Shop": [{"Item": "Sword"}]})");
    EXPECT_EQ(allBad.shopOffers.size(), defaults.shopOffers.size());
}

}  // namespace
}  // namespace hl
