// The daily missions' checker: the day's draw (one coin and one jewel mission, by the date), the day
// change and its reset, a clock set backwards, a date that does not read, reports, claims that pay once
// and move on to the follow-up, and broken rows that never pay.
#include "data/DailyMissionData.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/DailyMissionCheckManager.h"
#include "progress/GameClock.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

namespace hl {
namespace {

using DailyCheckDT = DailyMissionType;
using DailyCheckState = DailyMissionCheckManager::State;
using DailyCheckIT = PlayerData::ItemType;

// Ids 1-2 and 3-4 are coin chains, 5-6 and 7-8 jewel chains; 9 is a coin mission without a follow-up
// (10 counts another kind), 11 has a reward that does not read, 12 is the last row.
const char* kDailyCheckTable =
    "ID,missionName,missionDes,missionType,missonTarget,missionReward,missionIcon\r\n"
    "1,a,kill 10,KillZombie,10,1*300,daily_kill\r\n"
    "2,b,kill 30,KillZombie,30,1*600,daily_kill\r\n"
    "3,c,win 1,LevelFinish,1,1*400,daily_level\r\n"
    "4,d,win 3,LevelFinish,3,1*800,daily_level\r\n"
    "5,e,boss 1,KillBoss,1,2*10,daily_boss\r\n"
    "6,f,boss 3,KillBoss,3,2*20,daily_boss\r\n"
    "7,g,prop 2,UseProp,2,2*5,daily_prop\r\n"
    "8,h,prop 5,UseProp,5,2*10,daily_prop\r\n"
    "9,i,upgrade 1,UpgradeWeapon,1,1*1000,daily_upgrade\r\n"
    "10,j,score 100,Score,100,2*8,daily_score\r\n"
    "11,k,broken,Score,100,lots,daily_score\r\n"
    "12,l,kill 5,KillZombie,5,2*6,daily_kill\r\n";

int64_t At(int year, int month, int day, int hour = 12) {
    return *GameClock::FromDate({year, month, day, hour, 0, 0});
}

class DailyMissionCheckManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        PlayerData::links() = {};
        DailyMissionCheckManager::ResetInstance();
        ASSERT_TRUE(table_.InitDataFromText(kDailyCheckTable, "Data/DailyMissionData"));
        checker().InitFrom(table_);
        DailyMissionCheckManager::LinkToSaveData();
    }
    void TearDown() override {
        DailyMissionCheckManager::ResetInstance();
        PlayerData::ResetInstance();
        PlayerData::links() = {};
    }
    static DailyMissionCheckManager& checker() { return DailyMissionCheckManager::Instance(); }
    static PlayerData& save() { return PlayerData::Instance(); }
    // A fresh process: the save data read back from the file and a checker built anew.
    void Restart() {
        PlayerData::ResetInstance();
        DailyMissionCheckManager::ResetInstance();
        checker().InitFrom(table_);
    }
    // Sets today's slots by hand (a day already begun) and leaves everything else as InitDay made it.
    void Slots(int coinId, int jewelId, int64_t now) {
        checker().InitDay(now);
        checker().CurMissionId = {coinId, jewelId};
        save().SetDailyMissionCurMissionId(checker().CurMissionId);
    }

    test::TempDir dir_;
    DailyMissionData table_;
};

TEST_F(DailyMissionCheckManagerTest, EachDayDrawsOneCoinAndOneJewelMissionAmongTheOddIdsTheSameAllDay) {
    std::set<int> coinSeen, jewelSeen;
    for (int day = 1; day <= 28; ++day) {
        const int64_t morning = At(2026, 2, day, 7);
        const auto ids = checker().GetRandomId(morning);
        EXPECT_TRUE(ids[0] == 1 || ids[0] == 3 || ids[0] == 9) << "coin slot, day " << day << ": " << ids[0];
        EXPECT_TRUE(ids[1] == 5 || ids[1] == 7) << "jewel slot, day " << day << ": " << ids[1];
        EXPECT_EQ(checker().GetRandomId(At(2026, 2, day, 23)), ids) << "the draw changes within day " << day;
        coinSeen.insert(ids[0]);
        jewelSeen.insert(ids[1]);
    }
    // Every drawable mission comes up in four weeks; the broken row 11 never does.
    EXPECT_EQ(coinSeen, (std::set<int>{1, 3, 9}));
    EXPECT_EQ(jewelSeen, (std::set<int>{5, 7}));
    // Two days running never offer the same mission in a slot, across months and years too.
    auto previous = checker().GetRandomId(At(2026, 12, 1, 12));
    for (int i = 1; i < 90; ++i) {
        const auto ids = checker().GetRandomId(At(2026, 12, 1, 12) + i * GameClock::kTicksPerDay);
        EXPECT_NE(ids[0], previous[0]) << "coin slot repeats on day " << i;
        EXPECT_NE(ids[1], previous[1]) << "jewel slot repeats on day " << i;
        previous = ids;
    }

    const int64_t now = At(2026, 3, 4);
    EXPECT_TRUE(checker().InitDay(now));
    const auto ids = checker().GetRandomId(now);
    EXPECT_EQ(checker().CurMissionId, (std::vector<int>{ids[0], ids[1]}));
    EXPECT_EQ(save().GetDailMissionCurMissionId(), checker().CurMissionId);
    EXPECT_EQ(save().GetDailyMissionDateTime(), GameClock::FormatDateTime(now));
}

TEST_F(DailyMissionCheckManagerTest, TheStoredDateDecidesWhetherProgressAndClaimsAreKept) {
    const int64_t now = At(2026, 5, 10, 15);
    struct Case {
        const char* what;
        std::string stored;
        bool newDay;
    };
    const Case cases[] = {
        {"earlier the same day", GameClock::FormatDateTime(At(2026, 5, 10, 0)), false},
        {"yesterday late", GameClock::FormatDateTime(At(2026, 5, 9, 23)), true},
        {"a year ago on the same day and month", GameClock::FormatDateTime(At(2025, 5, 10)), true},
        {"tomorrow: the clock was set back", GameClock::FormatDateTime(At(2026, 5, 11, 9)), false},
        {"never stored", "", true},
        {"text that is no date", "the tenth of May", true},
        {"an impossible date", "2/30/2026 10:00:00", true},
    };
    for (const Case& c : cases) {
        Restart();
        save().SetDailyMissionDateTime(c.stored);
        save().SetDailyMissionCurMissionId({3, 7});
        std::vector<int> nums(12, 0), states(12, 0);
        nums[2] = 1;    // mission 3 done ...
        states[2] = 1;  // ... and claimed
        nums[6] = 1;
        save().SetDailyMissionCurNum(nums);
        save().SetDailyMissionGetState(states);

        EXPECT_EQ(checker().InitDay(now), c.newDay) << c.what;
        if (c.newDay) {
            EXPECT_EQ(checker().Row(3)->missionCurCount, 0) << c.what;
            EXPECT_FALSE(checker().Row(3)->isGetReward) << c.what;
            EXPECT_EQ(save().GetDailyMissionGetState(), std::vector<int>(12, 0)) << c.what;
            EXPECT_EQ(save().GetDailyMissionDateTime(), GameClock::FormatDateTime(now)) << c.what;
        } else {
            EXPECT_EQ(checker().CurMissionId, (std::vector<int>{3, 7})) << c.what;
            EXPECT_EQ(checker().StateOf(3), DailyCheckState::HasGot) << c.what;
            EXPECT_EQ(checker().Row(7)->missionCurCount, 1) << c.what;
            // A day kept is not re-dated: the clock set back does not move the stored day.
            EXPECT_EQ(save().GetDailyMissionDateTime(), c.stored) << c.what;
        }
    }
}

TEST_F(DailyMissionCheckManagerTest, ReportsAdvanceEveryRowOfTheirKindUncappedOnlyOnceTheDayIsKnown) {
    checker().Check(DailyCheckDT::KillZombie, 4);  // before the day is decided: nothing to count
    EXPECT_EQ(checker().Row(1)->missionCurCount, 0);
    Slots(1, 5, At(2026, 6, 1));
    for (int i = 0; i < 12; ++i) checker().Check(DailyCheckDT::KillZombie, 1);
    checker().Check(DailyCheckDT::KillBoss, 1);
    checker().Check(DailyCheckDT::Score, 0);
    checker().Check(DailyCheckDT::Score, -50);
    for (int id : {1, 2, 12}) EXPECT_EQ(checker().Row(id)->missionCurCount, 12) << "row " << id;
    EXPECT_EQ(checker().Row(5)->missionCurCount, 1);
    EXPECT_EQ(checker().Row(10)->missionCurCount, 0);
    EXPECT_EQ(checker().StateOf(1), DailyCheckState::CanGet);  // 12/10 is claimable, not clipped
    EXPECT_EQ(checker().ClaimableCount(), 2);
    // Progress reaches the document with the next save.
    ASSERT_TRUE(save().SaveData());
    Restart();
    checker().InitDay(At(2026, 6, 1, 20));
    EXPECT_EQ(checker().Row(2)->missionCurCount, 12);
}

TEST_F(DailyMissionCheckManagerTest, AClaimPaysOnceSavesAndMovesItsSlotToTheFollowUp) {
    struct Case {
        const char* what;
        int slots[2];
        DailyCheckDT kind;
        int reports;
        int claim;
        DailyCheckIT paid;
        int amount;
        int slotsAfter[2];
        DailyCheckState stateAfter;  // of the mission now in the claimed slot
    };
    const Case cases[] = {
        {"coins, follow-up not reached", {1, 5}, DailyCheckDT::KillZombie, 10, 1, DailyCheckIT::Coin, 300, {2, 5}, DailyCheckState::Unfinished},
        {"jewels, follow-up already reached", {3, 5}, DailyCheckDT::KillBoss, 3, 5, DailyCheckIT::Jewel, 10, {3, 6}, DailyCheckState::CanGet},
        {"1000 coins, next row counts another kind", {9, 7}, DailyCheckDT::UpgradeWeapon, 1, 9, DailyCheckIT::Coin, 1000, {9, 7},
         DailyCheckState::HasGot},
        {"the last row of the table", {1, 12}, DailyCheckDT::KillZombie, 5, 12, DailyCheckIT::Jewel, 6, {1, 12}, DailyCheckState::HasGot},
    };
    for (const Case& c : cases) {
        Restart();
        Slots(c.slots[0], c.slots[1], At(2026, 7, 1));
        checker().Check(c.kind, c.reports);
        const int before = save().GetItemNum(c.paid);
        const auto reward = checker().Claim(c.claim);
        ASSERT_TRUE(reward) << c.what;
        EXPECT_EQ(reward->count, c.amount) << c.what;
        EXPECT_EQ(checker().Claim(c.claim), std::nullopt) << c.what << ": a second press";
        EXPECT_EQ(save().GetItemNum(c.paid), before + c.amount) << c.what;
        EXPECT_EQ(checker().CurMissionId, (std::vector<int>{c.slotsAfter[0], c.slotsAfter[1]})) << c.what;
        const int slot = c.slots[0] == c.claim ? 0 : 1;
        EXPECT_EQ(checker().StateOf(c.slotsAfter[slot]), c.stateAfter) << c.what;

        // Written to the file at once: a fresh process on the same day sees the claim and the reward.
        Restart();
        checker().InitDay(At(2026, 7, 1, 22));
        EXPECT_EQ(save().GetItemNum(c.paid), before + c.amount) << c.what;
        EXPECT_EQ(checker().CurMissionId, (std::vector<int>{c.slotsAfter[0], c.slotsAfter[1]})) << c.what;
        EXPECT_EQ(checker().StateOf(c.claim), DailyCheckState::HasGot) << c.what;
        EXPECT_EQ(checker().Claim(c.claim), std::nullopt) << c.what << ": after the restart";
    }
}

TEST_F(DailyMissionCheckManagerTest, AClockSetBackAfterAClaimNeitherPaysAgainNorClearsTheDay) {
    const int64_t today = At(2026, 8, 20, 10);
    Slots(9, 7, today);
    checker().Check(DailyCheckDT::UpgradeWeapon, 1);
    checker().Check(DailyCheckDT::UseProp, 1);
    ASSERT_TRUE(checker().Claim(9));
    const int coins = save().GetItemNum(DailyCheckIT::Coin);
    for (int64_t back : {At(2026, 8, 19, 10), At(2026, 8, 20, 8), At(2025, 1, 1)}) {
        Restart();
        EXPECT_FALSE(checker().InitDay(back));
        EXPECT_EQ(checker().StateOf(9), DailyCheckState::HasGot);
        EXPECT_EQ(checker().Claim(9), std::nullopt);
        EXPECT_EQ(checker().Row(7)->missionCurCount, 1);
    }
    EXPECT_EQ(save().GetItemNum(DailyCheckIT::Coin), coins);
    // The next real day starts afresh.
    Restart();
    EXPECT_TRUE(checker().InitDay(At(2026, 8, 21, 9)));
    EXPECT_EQ(checker().Row(7)->missionCurCount, 0);
}

TEST_F(DailyMissionCheckManagerTest, BrokenRowsAndUnknownIdsAreNeverPaidNorACrash) {
    const int64_t now = At(2026, 9, 9);
    Slots(11, 99, now);
    checker().Check(DailyCheckDT::Score, 500);
    EXPECT_FALSE(checker().Row(11)->usable);
    EXPECT_EQ(checker().StateOf(11), DailyCheckState::Lock);
    EXPECT_EQ(checker().StateOf(99), DailyCheckState::Lock);
    const int jewels = save().GetItemNum(DailyCheckIT::Jewel), coins = save().GetItemNum(DailyCheckIT::Coin);
    for (int id : {11, 99, 0, -3}) EXPECT_EQ(checker().Claim(id), std::nullopt) << id;
    checker().ChangeToNextLevelMission(99);
    EXPECT_EQ(save().GetItemNum(DailyCheckIT::Jewel), jewels);
    EXPECT_EQ(save().GetItemNum(DailyCheckIT::Coin), coins);

    // An id the table lacks is drawn again for its slot when the same day is loaded; progress stays.
    save().SetDailyMissionCurMissionId({1, 99});
    ASSERT_TRUE(save().SaveData());
    Restart();
    EXPECT_FALSE(checker().InitDay(now));
    EXPECT_EQ(checker().CurMissionId[0], 1);
    EXPECT_EQ(checker().CurMissionId[1], checker().GetRandomId(now)[1]);
    EXPECT_EQ(checker().Row(10)->missionCurCount, 500);

    // Saved lists of another length (the table grew) keep the rows both know.
    save().SetDailyMissionCurNum({4, 0, 0});
    save().SetDailyMissionGetState({1, 0});
    checker().LoadNum();
    EXPECT_EQ(checker().Row(1)->missionCurCount, 4);
    EXPECT_TRUE(checker().Row(1)->isGetReward);
    EXPECT_EQ(checker().Row(12)->missionCurCount, 0);
}

}  // namespace
}  // namespace hl
