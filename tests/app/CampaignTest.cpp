// The campaign bot: its upgrade policy, the per-level summary of its runs, and a short campaign played
// by the real program from a fresh save (levels 1 and 2, stopping before level 3).
#include "app/CampaignRunner.h"
#include "app/GameProcess.h"
#include "app/UpgradePolicy.h"
#include "combat/WeaponData.h"
#include "data/ModelData.h"
#include "platform/engine/DataFolderLock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace hl {
namespace {

using CampaignKind = UpgradePolicy::Kind;
using Offer = UpgradePolicy::Offer;

TEST(UpgradePolicy, ChoosesTheCheapestAffordableOfferThatGainsSomething) {
    const std::vector<Offer> offers = {
        {CampaignKind::WeaponUnlock, 300, "Coin", 900, 20.0f},
        {CampaignKind::WeaponUpgrade, 101, "Coin", 300, 2.0f},
        {CampaignKind::HeroUpgrade, 101, "Coin", 300, 12.0f},
        {CampaignKind::WeaponUpgrade, 201, "Jewel", 5, 8.0f},
        {CampaignKind::WeaponUpgrade, 401, "Coin", 50, 0.0f},  // gains nothing: never bought
        {CampaignKind::WeaponUpgrade, 501, "Gold", 1, 9.0f},   // a price the bot cannot read
    };
    struct Case {
        int coins, jewels;
        std::optional<int> id;
        CampaignKind kind;
    };
    const Case cases[] = {
        {1000, 0, 101, CampaignKind::HeroUpgrade},    // equal coin prices: the hero first
        {299, 10, 201, CampaignKind::WeaponUpgrade},  // coins short: the jewel price
        {299, 4, std::nullopt, CampaignKind::HeroUpgrade},
        {0, 0, std::nullopt, CampaignKind::HeroUpgrade},
    };
    for (const Case& c : cases) {
        const auto choice = UpgradePolicy::Choose(offers, c.coins, c.jewels);
        ASSERT_EQ(choice.has_value(), c.id.has_value()) << c.coins << " coins, " << c.jewels << " jewels";
        if (!choice) continue;
        EXPECT_EQ(choice->id, *c.id) << c.coins << " coins";
        EXPECT_EQ(choice->kind, c.kind) << c.coins << " coins";
    }
    // Without the cheaper offers the unlock is next.
    const auto unlock = UpgradePolicy::Choose({offers[0], offers[4]}, 900, 0);
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->kind, CampaignKind::WeaponUnlock);
}

TEST(UpgradePolicy, OffersOfAFreshSaveFromTheTables) {
    // The pistols owned, the other types not; the first hero at level 1.
    const int types = WeaponData::Instance().GetWeaponCount(false);
    ASSERT_GE(types, 2);
    std::vector<int> list = {101};
    for (int t = 2; t <= types; ++t) list.push_back(t * 100);
    const auto offers = UpgradePolicy::Offers(list, {}, 101);
    bool pistol = false, hero = false;
    for (const Offer& o : offers) {
        EXPECT_TRUE(o.costType == "Coin" || o.costType == "Jewel") << o.id;
        if (o.kind == CampaignKind::WeaponUpgrade) {
            EXPECT_EQ(o.id, 101);  // only carried weapons are upgraded
            EXPECT_GT(o.gain, 0.0f);
            EXPECT_EQ(o.cost, WeaponData::Instance().GetUpgradeCost(101));
            pistol = true;
        }
        if (o.kind == CampaignKind::HeroUpgrade) {
            EXPECT_EQ(o.id, 101);
            EXPECT_EQ(o.cost, ModelData::Instance().GetUpgradeCostCount(102));  // the price of reaching 102
            EXPECT_FLOAT_EQ(o.gain, ModelData::Instance().GetHP(102) - ModelData::Instance().GetHP(101));
            hero = true;
        }
    }
    EXPECT_TRUE(pistol);
    EXPECT_TRUE(hero);
    // A hero at its top level, and a weapon at its own, offer nothing more.
    const int top = WeaponData::Instance().GetMaxLevel(101);
    const int heroTop = ModelData::Instance().GetMaxLevel(101);
    for (const Offer& o : UpgradePolicy::Offers({100 + top}, {}, 100 + heroTop))
        ADD_FAILURE() << UpgradePolicy::KindName(o.kind) << " " << o.id << " offered at the top level";
}

TEST(CampaignSummary, GroupsTriesPerLevelAndCountsTheShoppingAfterEach) {
    const nlohmann::ordered_json runs = nlohmann::ordered_json::parse(R"([
        {"level": 1, "result": "won", "stars": 3, "coins": 300, "seconds": 40.0, "hpLeft": 90.0},
        {"level": 2, "result": "lost", "stars": 0, "coins": 0, "seconds": 20.0, "hpLeft": 0.0},
        {"level": 2, "result": "won", "stars": 1, "coins": 350, "seconds": 70.5, "hpLeft": 12.5}
    ])");
    // Visit i came before run i; the last visit followed the last run.
    const std::vector<CampaignShopper::Visit> visits = {
        {1, 0, 700, 0, 2, {{102}, {102}}},
        {2, 1, 300, 0, 1, {{103}, {102}}},
        {2, 2, 0, 0, 0, {{103}, {102}}},
        {3, 3, 600, 5, 2, {{104}, {103, 201}}},
    };
    const auto out = CampaignRunner::Summarize(runs, visits, 7, {{999}, {998}});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], nlohmann::ordered_json::parse(R"({"seed": 7, "level": 1, "result": "won", "tries": 1,
        "seconds": 40.0, "hpLeft": 90.0, "stars": 3, "coinsEarned": 300, "coinsSpent": 300, "jewelsSpent": 0,
        "upgrades": {"heroes": [103], "weapons": [102]}})"));
    EXPECT_EQ(out[1], nlohmann::ordered_json::parse(R"({"seed": 7, "level": 2, "result": "won", "tries": 2,
        "seconds": 70.5, "hpLeft": 12.5, "stars": 1, "coinsEarned": 350, "coinsSpent": 600, "jewelsSpent": 5,
        "upgrades": {"heroes": [104], "weapons": [103, 201]}})"));
    // A run no visit followed (the run was stopped) takes the save's owned ids as they stand.
    const auto cut = CampaignRunner::Summarize(runs, {visits[0]}, 7, {{999}, {998}});
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1]["upgrades"], nlohmann::ordered_json::parse(R"({"heroes": [999], "weapons": [998]})"));
    EXPECT_EQ(cut[1]["coinsSpent"], 0);
    EXPECT_TRUE(CampaignRunner::Summarize(nlohmann::ordered_json::array(), {}, 1, {}).empty());
}

// A seed's run that stopped before its end (its time cap reached on a level that never ended, or a
// level lost at its last try) must not pass for a finished campaign.
TEST(CampaignSummary, FindsTheFirstLevelASeedDidNotWin) {
    auto entries = [](std::initializer_list<std::pair<int, const char*>> levels) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& [level, result] : levels) out.push_back({{"level", level}, {"result", result}});
        return out;
    };
    struct Case {
        const char* what;
        nlohmann::ordered_json levels;
        int until;
        int expected;
    };
    const Case cases[] = {
        {"all won up to the level it stops before", entries({{1, "won"}, {2, "won"}, {3, "won"}}), 4, 0},
        {"stuck on level 3: no entry for it", entries({{1, "won"}, {2, "won"}}), 4, 3},
        {"level 2 lost at its last try", entries({{1, "won"}, {2, "lost"}, {3, "won"}}), 4, 2},
        {"nothing played", nlohmann::ordered_json::array(), 3, 1},
        {"--until level 1 asks for nothing", nlohmann::ordered_json::array(), 1, 0},
        {"past the last campaign level: only its 30 levels count", entries({}), 31, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(CampaignRunner::FirstLevelNotWon(c.levels, c.until), c.expected) << c.what;
    nlohmann::ordered_json all = nlohmann::ordered_json::array();
    for (int level = 1; level <= 30; ++level) all.push_back({{"level", level}, {"result", "won"}});
    EXPECT_EQ(CampaignRunner::FirstLevelNotWon(all, 31), 0);
    EXPECT_EQ(CampaignRunner::FirstLevelNotWon(all, 1000), 0);
}

TEST(CampaignRun, RefusesOptionsThatHaveNoMeaningThere) {
    test::TempDir data;
    const std::vector<std::vector<std::string>> cases = {
        {"--campaign", "--report", "json", "--scene", "game"},
        {"--campaign", "--report", "json", "--level", "3"},
        {"--campaign", "--report", "json", "--until", "end"},
        {"--campaign", "--report", "json", "--seconds", "30"},
        {"--campaign", "--report", "json", "--screenshot", "x.png"},
        {"--campaign"},  // its figures are its only output
        {"--seeds", "1-3", "--report", "json"},
        {"--campaign", "--report", "json", "--seeds", "1-3", "--seed", "2"},
        {"--campaign", "--report", "json", "--seeds", "3-1"},
        {"--campaign", "--report", "json", "--seeds", "1-"},
        {"--campaign", "--report", "json", "--seeds", "1-1000"},
    };
    // A data folder in use by a game is not touched.
    {
        test::TempDir busy;
        DataFolderLock held;
        ASSERT_TRUE(held.Acquire(busy.path()));
        std::filesystem::create_directories(busy.path() / "campaign-seed-1");
        std::ofstream(busy.path() / "campaign-seed-1" / "keep") << "x";
        const auto r = test::GameProcess::Run({"--campaign", "--report", "json", "--data-dir", busy.path().string()});
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_TRUE(std::filesystem::exists(busy.path() / "campaign-seed-1" / "keep"));
    }
    for (auto args : cases) {
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        args.insert(args.end(), {"--data-dir", data.path().string()});
        const auto r = test::GameProcess::Run(args);
        EXPECT_EQ(r.exitCode, 2) << shown;
        EXPECT_NE(r.err.find("hordeline: "), std::string::npos) << shown << r.err;
        EXPECT_TRUE(r.out.empty()) << shown;
    }
}

TEST(CampaignRun, PlaysTheFirstLevelsFromAFreshSaveAndShopsOnlyAfterTheThird) {
    test::TempDir data;
    const auto r = test::GameProcess::Run(
        {"--headless", "--bot", "--campaign", "--until", "level", "5", "--report", "json", "--data-dir",
         data.path().string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto report = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_TRUE(report.is_object()) << r.out;
    EXPECT_EQ(report["errors"], 0);
    const auto& levels = report["levels"];
    ASSERT_EQ(levels.size(), 4u) << levels.dump();
    for (int i = 0; i < 4; ++i) {
        const auto& e = levels[static_cast<size_t>(i)];
        for (const char* key : {"seed", "level", "result", "tries", "seconds", "hpLeft", "stars", "coinsEarned",
                                "coinsSpent", "upgrades"})
            EXPECT_TRUE(e.contains(key)) << key << " in " << e.dump();
        EXPECT_EQ(e["seed"], 1);
        EXPECT_EQ(e["level"], i + 1);
        EXPECT_EQ(e["result"], "won") << e.dump();
        EXPECT_GE(e["tries"].get<int>(), 1);
        EXPECT_GT(e["seconds"].get<double>(), 0.0);
        EXPECT_GT(e["hpLeft"].get<double>(), 0.0);
        EXPECT_GE(e["stars"].get<int>(), 1);
        EXPECT_GT(e["coinsEarned"].get<int>(), 0);
        EXPECT_EQ(e["upgrades"]["heroes"].size(), 1u) << e.dump();
        EXPECT_FALSE(e["upgrades"]["weapons"].empty()) << e.dump();
    }
    // The first levels are played with the starting hero and pistols: nothing is bought after levels 1
    // and 2, so levels 2 and 3 start as a new player's would.
    for (int i = 0; i < 2; ++i) {
        const auto& e = levels[static_cast<size_t>(i)];
        EXPECT_EQ(e["coinsSpent"], 0) << e.dump();
        EXPECT_EQ(e["jewelsSpent"], 0) << e.dump();
        EXPECT_EQ(e["upgrades"]["heroes"], nlohmann::json::array({101})) << e.dump();
        EXPECT_EQ(e["upgrades"]["weapons"], nlohmann::json::array({101})) << e.dump();
    }
    // After level 3 the coins the clears paid go into upgrades: the hero ends above its first level.
    EXPECT_GT(levels[2]["coinsSpent"].get<int>(), 0) << levels[2].dump();
    EXPECT_GT(levels[2]["upgrades"]["heroes"][0].get<int>(), 101) << levels[2]["upgrades"].dump();
    // Each seed played in a fresh folder of its own under the data folder, and level 4 was played
    // with the hero as the shopping after level 3 left it, not as the level information first showed it.
    const auto folder = data.path() / "campaign-seed-1";
    EXPECT_TRUE(std::filesystem::exists(folder / "PlayerData"));
    const int heroAfterLevel3 = levels[2]["upgrades"]["heroes"][0].get<int>();
    const std::string log = test::ReadFile(folder / "hordeline.log");
    EXPECT_NE(log.find("LevelInfo: level 4 started with hero " + std::to_string(heroAfterLevel3)), std::string::npos)
        << "hero " << heroAfterLevel3;
}

}  // namespace
}  // namespace hl
