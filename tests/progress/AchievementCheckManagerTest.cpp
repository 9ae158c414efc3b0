// The achievement checker: chains of three levels per slot, cumulative and replacing reports, claims
// that pay once and move the slot on, and slots rebuilt from a damaged save.
#include "progress/AchievementCheckManager.h"

#include "data/AchievementData.h"
#include "data/RewardData.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hl {
namespace {

using AT = AchievementType;
using AchievementCheckManagerState = AchievementCheckManager::GetState;
using AchievementCheckManagerItem = PlayerData::ItemType;

// Slot k holds type k + 1; goals 10, 20, 30 (times 100 for the endless score). Kills, items used and
// coins add up; the rest replace the progress. Rewards: level x 100 coins and level jewels.
std::string TableText() {
    // The rows built below must fill these columns in this order. Lines end in CR LF, the header
    // included.
    std::string text = "ID,TitleName,IconName,Desc,CheckType,IsCumulative,Level,TargetNum,RewardId,RewardCount\r\n";
    for (int k = 0; k < 13; ++k) {
        const int type = k + 1;
        const bool cumulative = type == 1 || type == 2 || type == 4 || type == 5 || type == 9;
        for (int level = 1; level <= 3; ++level) {
            // Ids run on through the slots, three to each: slot 0 holds 1 to 3, slot 1 holds 4 to
            // 6 and slot 12 holds 37 to 39. The next level of a chain is therefore the current id
            // plus one, and a fresh slot list reads 1, 4, 7 and so on.
            const int id = k * 3 + level;
            // For example, level 3 of type 1 asks for 1 x 3 x 10 = 30, and level 1 of type 10 asks
            // for 100 x 1 x 10 = 1000.
            const int target = (type == 10 ? 100 : 1) * level * 10;
            // Reward ids and counts are parallel lists split by a bar: "1|2" with "100|1" pays 100
            // of reward 1 and 1 of reward 2.
            text += std::to_string(id) + ",t" + std::to_string(id) + ",icon,d," + std::to_string(type) + "," +
                    (cumulative ? "True" : "False") + "," + std::to_string(level) + "," + std::to_string(target) +
                    ",1|2," + std::to_string(level * 100) + "|" + std::to_string(level) + "\r\n";
        }
    }
    return text;
}

// The checker, the table and the save data are process-wide singletons, so the fixture rebuilds
// them around every test. The static helpers fetch the current instance on each call; a reference
// kept across a reset would not be the new instance.
class AchievementCheckManagerTest : public ::testing::Test {
  protected:
    // Runs before each test and is also called by hand at the top of the loops over cases. The
    // order matters: the folder is emptied and selected first, then the preferences and save data
    // start anew, then the table is loaded, and the checker is installed last.
    void SetUp() override {
        // Table cases run one after another in the same folder: each starts from no save at all.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path(), ec))
            std::filesystem::remove_all(entry.path(), ec);
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerPrefs::SetString("KeyString", "testkey1");
        PlayerData::ResetInstance();
        PlayerData::links() = {};
        AchievementData::ResetInstance();
        ASSERT_TRUE(AchievementData::Instance().InitDataFromText(TableText(), "Data/AchievementData"));
        AchievementCheckManager::ResetInstance();
        AchievementCheckManager::Install();
    }
    // The loops over cases call this themselves and the framework calls it once more after the
    // test, so every step here has to bear being run twice in a row.
    void TearDown() override {
        AchievementCheckManager::Uninstall();
        AchievementCheckManager::ResetInstance();
        AchievementData::ResetInstance();
        PlayerData::ResetInstance();
        PlayerData::links() = {};
    }
    static AchievementCheckManager& Checker() { return AchievementCheckManager::Instance(); }
    static PlayerData& Save() { return PlayerData::Instance(); }
    static int Slot(AT type) { return static_cast<int>(type) - 1; }
    static float Progress(AT type) { return Save().GetAchievementCurrentNum(Slot(type)); }
    // Read from the save on each call, so the result changes as claims move the slot along its
    // chain.
    static int Id(AT type) { return Save().GetAchievementIds()[static_cast<size_t>(Slot(type))]; }
    // Claims whatever row the slot shows now. A test that wants to press with an outdated id has
    // to keep that id and call the checker directly.
    static bool Claim(AT type) { return Checker().Claim(Slot(type), Id(type)); }

    test::TempDir dir_;
};

// Both kinds of counter are held against the level 1 goals. A cumulative one runs past its goal (6
// + 9 = 15 with a goal of 10), while a replacing one is cut to the goal and then frozen: 1500 is
// stored as 1000 and the later 20 is ignored.
TEST_F(AchievementCheckManagerTest, ReportsAddUpOrReplaceAndStopAtTheGoal) {
    struct Case {
        const char* what;
        AT type;
        std::vector<int> reports;
        float progress;
    };
    const Case cases[] = {
        {"kills add up", AT::Kill_Zombie, {3, 4}, 7.0f},
        {"kills go on counting past the goal", AT::Kill_Zombie, {6, 9}, 15.0f},
        {"the endless score shows the last run, not the best", AT::Endless_Score, {900, 300}, 300.0f},
        {"a score at the goal no longer changes", AT::Endless_Score, {1500, 20}, 1000.0f},
        {"owned heroes replace", AT::Role_Count, {2, 1}, 1.0f},
        {"a counter nothing reports leaves the others alone", AT::Kill_Boss, {}, 0.0f},
    };
    for (const Case& c : cases) {
        // Gives each case a fresh save and checker; without it the reports of one case would still
        // be counted in the next.
        SetUp();
        for (int n : c.reports) Checker().Check(c.type, n);
        EXPECT_FLOAT_EQ(Progress(c.type), c.progress) << c.what;
        // The other twelve counters must still read 0, which shows that a report reaches only the
        // slot of its own type.
        for (int t = 1; t <= 13; ++t) {
            if (t == static_cast<int>(c.type)) continue;
            EXPECT_FLOAT_EQ(Progress(static_cast<AT>(t)), 0.0f) << c.what << " type " << t;
        }
        TearDown();
    }
}

TEST_F(AchievementCheckManagerTest, ClaimsWalkTheChainAndTheThirdFinishesTheSlot) {
    // Later amounts are compared with these balances, so the test does not depend on what a new
    // save starts with.
    const int coins = Save().GetItemNum(AchievementCheckManagerItem::Coin);
    const int jewels = Save().GetItemNum(AchievementCheckManagerItem::Jewel);
    Checker().Check(AT::Kill_Zombie, 15);
    EXPECT_EQ(Checker().StateOf(Slot(AT::Kill_Zombie)), AchievementCheckManagerState::NowGet);
    ASSERT_TRUE(Claim(AT::Kill_Zombie));
    // Cumulative: the level-2 slot keeps all fifteen kills and needs five more.
    EXPECT_EQ(Id(AT::Kill_Zombie), 2);
    EXPECT_FLOAT_EQ(Progress(AT::Kill_Zombie), 15.0f);
    EXPECT_EQ(Checker().StateOf(Slot(AT::Kill_Zombie)), AchievementCheckManagerState::BeforeGet);
    // 15 + 5 = 20, exactly the level 2 goal: reaching the goal is enough, it need not be passed.
    Checker().Check(AT::Kill_Zombie, 5);
    ASSERT_TRUE(Claim(AT::Kill_Zombie));
    EXPECT_EQ(Id(AT::Kill_Zombie), 3);
    // 20 + 40 = 60 takes the last level well past its goal of 30, and the surplus stays in the
    // count.
    Checker().Check(AT::Kill_Zombie, 40);
    EXPECT_FLOAT_EQ(Progress(AT::Kill_Zombie), 60.0f);
    ASSERT_TRUE(Claim(AT::Kill_Zombie));
    // This value goes up with the claims of the slot; at 3 the chain has no level left and the
    // state becomes AfterGet.
    EXPECT_EQ(Save().GetAchievementAreadyIsGet(Slot(AT::Kill_Zombie)), 3);
    EXPECT_EQ(Checker().StateOf(Slot(AT::Kill_Zombie)), AchievementCheckManagerState::AfterGet);
    EXPECT_EQ(Save().GetItemNum(AchievementCheckManagerItem::Coin), coins + 100 + 200 + 300);
    EXPECT_EQ(Save().GetItemNum(AchievementCheckManagerItem::Jewel), jewels + 1 + 2 + 3);
    // Finished for good: reports and claims leave it alone.
    Save().SetAchievementCurrentNum(Slot(AT::Kill_Zombie), 5.0f);
    // The progress was put down to 5, below the goal of 30, so a report that still counted would
    // show up as 105.
    Checker().Check(AT::Kill_Zombie, 100);
    EXPECT_FLOAT_EQ(Progress(AT::Kill_Zombie), 5.0f);
    EXPECT_FALSE(Claim(AT::Kill_Zombie));
    EXPECT_EQ(Save().GetItemNum(AchievementCheckManagerItem::Coin), coins + 600);
}

TEST_F(AchievementCheckManagerTest, AClaimPaysOnceAndIsOnDiskAtOnce) {
    Checker().Check(AT::Use_Prop, 10);
    const int coins = Save().GetItemNum(AchievementCheckManagerItem::Coin);
    const int slot = Slot(AT::Use_Prop);
    // The id is kept from before the claim. After it the slot shows the next id, so the repeated
    // call names a row that is no longer current and is refused.
    const int shown = Id(AT::Use_Prop);
    EXPECT_TRUE(Checker().Claim(slot, shown));
    // The same press again (the entry still showing level 1) pays nothing.
    EXPECT_FALSE(Checker().Claim(slot, shown));
    // Not claimable yet: nothing.
    EXPECT_FALSE(Claim(AT::Kill_Boss));
    EXPECT_EQ(Save().GetItemNum(AchievementCheckManagerItem::Coin), coins + 100);
    // One write holds both the reward and the slot's move.
    PlayerData::ResetInstance();
    // The save object was dropped without an explicit save in this test, so these values are the
    // ones read back from the file.
    EXPECT_EQ(Save().GetItemNum(AchievementCheckManagerItem::Coin), coins + 100);
    EXPECT_EQ(Save().GetAchievementIds()[static_cast<size_t>(slot)], shown + 1);
}

// What a replacing counter holds after a claim depends on its type: some are worked out again from
// the save data, others restart. Each report equals or passes the level 1 goal so that the claim
// can go through.
TEST_F(AchievementCheckManagerTest, AClaimRechecksOwnershipCountsAndRestartsTheOthers) {
    struct Case {
        const char* what;
        AT type;
        int report;
        std::function<void()> own;
        float progressAfterClaim;
    };
    // The expected numbers come from the stored lists: of heroes 101, 201, 300 and 401 three
    // count, since 300 does not; of weapons 101, 205 and 300 two count; the stars give 3 + 3 + 2 +
    // 3 + 3 + 3 + 1 = 18.
    const Case cases[] = {
        {"owned heroes are counted again", AT::Role_Count, 10,
         [] { Save().SetModelState({101, 201, 300, 401}); }, 3.0f},
        {"owned weapons are counted again", AT::Weapon_Count, 10,
         [] { Save().SetProperty("WeaponState", "101|205|300"); }, 2.0f},
        {"stars are summed again", AT::Total_StarsCount, 10,
         [] { Save().SetProperty("LevelStarState", "3|3|2|3|3|3|1"); }, 18.0f},
        {"a replacing counter without a re-check starts from 0", AT::Endless_Score, 1000, [] {}, 0.0f},
        {"a cumulative counter keeps its count", AT::Buy_Bullet, 12, [] {}, 12.0f},
    };
    for (const Case& c : cases) {
        SetUp();
        Checker().Check(c.type, c.report);
        // Ownership is put in place after the report has reached the goal and before the claim,
        // because the claim is the step that has to count it again.
        c.own();
        ASSERT_TRUE(Claim(c.type)) << c.what;
        EXPECT_FLOAT_EQ(Progress(c.type), c.progressAfterClaim) << c.what;
        TearDown();
    }
}

// The count is of slots, not levels: thirty kills cover all three levels of the chain, yet the
// slot adds just one.
TEST_F(AchievementCheckManagerTest, ClaimableCountFollowsReportsAndClaims) {
    EXPECT_EQ(Checker().ClaimableCount(), 0);
    Checker().Check(AT::Kill_Zombie, 30);
    Checker().Check(AT::Buy_Strength, 10);
    EXPECT_EQ(Checker().ClaimableCount(), 2);
    ASSERT_TRUE(Claim(AT::Buy_Strength));
    EXPECT_EQ(Checker().ClaimableCount(), 1);
    // Thirty kills cover level 2 too: the slot is claimable again at once.
    ASSERT_TRUE(Claim(AT::Kill_Zombie));
    EXPECT_EQ(Checker().ClaimableCount(), 1);
}

// A stored id list must have one entry per slot. If it does not, the progress is dropped with it,
// even when that list has the right length: the stored 5 becomes 0. A short progress list beside
// good ids is filled up instead.
TEST_F(AchievementCheckManagerTest, DamagedSlotListsAreRebuiltOrRepaired) {
    struct Case {
        const char* what;
        const char* ids;
        const char* nums;
        int firstId;
        float firstNum;
        // An empty id list is rebuilt without an error in the log; a list of the wrong length, in
        // ids or progress, is reported.
        bool logged;
    };
    const Case cases[] = {
        {"ids of the wrong length start over", "2|4|7", "5|5|5|5|5|5|5|5|5|5|5|5|5", 1, 0.0f, true},
        {"no ids at all start over", "", "5|5|5|5|5|5|5|5|5|5|5|5|5", 1, 0.0f, false},
        {"a short progress list keeps what it holds", "2|4|7|10|13|16|19|22|25|28|31|34|37", "7|1", 2, 7.0f, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Save().SetProperty("Achievement", "Ids", c.ids);
        Save().SetProperty("Achievement", "CurrentNum", c.nums);
        Log::Capture log;
        // Run again by hand, because the fixture installed the checker before the damaged lists
        // were written.
        Checker().Init();
        ASSERT_EQ(Checker().AchievementIds.size(), 13u) << c.what;
        EXPECT_EQ(Checker().AchievementIds[0], c.firstId) << c.what;
        EXPECT_EQ(Save().GetAchievementCurrentNum().size(), 13u) << c.what;
        EXPECT_FLOAT_EQ(Save().GetAchievementCurrentNum(0), c.firstNum) << c.what;
        EXPECT_EQ(Save().GetAchievementAreadyIsGet().size(), 13u) << c.what;
        EXPECT_EQ(log.Contains(Log::Level::Error, "Achievement"), c.logged) << c.what;
        TearDown();
    }
}

TEST_F(AchievementCheckManagerTest, AnIdMissingFromTheTableIsLoggedAndNeverClaimable) {
    Save().SetProperty("Achievement", "Ids", "1|4|7|10|13|16|19|22|25|28|31|34|99");
    Log::Capture log;
    Checker().Init();
    EXPECT_TRUE(log.Contains(Log::Level::Error, "achievement 99, which is not a row of Data/AchievementData"));
    // 1000 is far beyond the highest goal of this slot, 30, so only the missing row can keep it
    // from being claimable.
    Save().SetAchievementCurrentNum(12, 1000.0f);
    EXPECT_EQ(Checker().StateOf(12), AchievementCheckManagerState::BeforeGet);
    EXPECT_FALSE(Checker().Claim(12, 99));
}

TEST_F(AchievementCheckManagerTest, AnUnpayableRewardIsLoggedAndTheRestIsPaid) {
    std::string text = TableText();
    // Must match the first row of TableText to the letter. If the format there changes, find
    // returns npos and replace throws std::out_of_range.
    const std::string row = "1,t1,icon,d,1,True,1,10,1|2,100|1";
    // Only the second reward id changes, to one that cannot be paid; the 100 coins in front of it
    // stay payable.
    text.replace(text.find(row), row.size(), "1,t1,icon,d,1,True,1,10,1|77,100|1");
    ASSERT_TRUE(AchievementData::Instance().InitDataFromText(text, "Data/AchievementData"));
    Checker().Check(AT::Kill_Zombie, 10);
    const int coins = Save().GetItemNum(AchievementCheckManagerItem::Coin);
    Log::Capture log;
    ASSERT_TRUE(Claim(AT::Kill_Zombie));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "reward 77"));
    EXPECT_EQ(Save().GetItemNum(AchievementCheckManagerItem::Coin), coins + 100);
    // The slot moves on although part of the reward failed, so the coins cannot be claimed a
    // second time.
    EXPECT_EQ(Id(AT::Kill_Zombie), 2);
}

// No report is made here: the setters of the save data pass the totals on. Stars give 3 + 2 + 3 =
// 8, and weapon 300 again does not count, which leaves 2.
TEST_F(AchievementCheckManagerTest, StoringOwnedWeaponsAndStarsReportsThroughTheSaveData) {
    Save().SetLevelStarState({3, 2, 3});
    EXPECT_FLOAT_EQ(Progress(AT::Total_StarsCount), 8.0f);
    Save().SetWeaponState({101, 201, 300});
    EXPECT_FLOAT_EQ(Progress(AT::Weapon_Count), 2.0f);
}

}  // namespace
}  // namespace hl
