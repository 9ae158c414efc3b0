// The mission box on the real HUD over fixture tables: counters, stars, the win and health judged at it.
#include "core/MissionBox.h"

#include "core/GameController.h"
#include "core/HitControl.h"
#include "core/HudTestWorld.h"
#include "data/LevelData.h"
#include "data/MissionData.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

// Row 7 differs from row 1 only in the case of one letter, which is enough to make it an unknown
// kind.
constexpr const char* kMissionData =
    "ID,MissionType,GameDesc,Desc,Icon\r\n"
    "1,KillCount,kill,kill N,i\r\n"
    "2,WinHp,health,health N%,i\r\n"
    "3,Score,score,score N,i\r\n"
    "4,Distance,distance,distance N,i\r\n"
    "5,KillBossCount,boss,boss N,i\r\n"
    "6,CollectBadge,badge,badge N,i\r\n"
    "7,Killcount,typo,typo N,i\r\n";
// Missions and targets are paired by position in their lists, and the first mission decides the
// win. Level 1 asks for 30 kills, half the health and a score of 500. Levels 4 to 6 are irregular
// on purpose: an unknown kind, only two missions, and three missions with two targets.
constexpr const char* kLevelData =
    "ID,MissionIdList,MissionNumList,DropItemRewardIdList,LevelAward1Star,LevelAward2Star,LevelAward3Star\r\n"
    "1,1|2|3,30|0.5|500,,,,\r\n"
    "2,1|4|3,30|100|500,,,,\r\n"
    "3,3|1|2,500|10|0.5,,,,\r\n"
    "4,1|7|6,5|10|2.5,,,,\r\n"
    "5,1|3,5|50,,,,\r\n"
    "6,5|3|2,1|50,,,,\r\n"
    "7,1|2|1,30|0.5|20,,,,\r\n";

// The base class has already initialised the HUD before these tables are loaded, so each test
// calls Level to set up the box again from the fixture rows.
class MissionBoxTest : public test::HudTestWorld {
  protected:
    void SetUp() override {
        HudTestWorld::SetUp();
        LoadTable<MissionData>(kMissionData);
        LoadTable<LevelData>(kLevelData);
        GameObject* go = GameObject::Create("GameController");
        game_ = go->AddComponent<GameController>();
        game_->SetEnabled(false);  // no scene start-up: only its Win is wanted
        ASSERT_NE(hud_->missionBox, nullptr);
        box_ = hud_->missionBox->GetComponent<MissionBox>();
        ASSERT_NE(box_, nullptr);
    }
    void TearDown() override {
        // The tables are shared singletons, so they are reset to keep the fixture rows out of
        // later tests.
        MissionData::ResetInstance();
        LevelData::ResetInstance();
        HudTestWorld::TearDown();
    }
    void Level(int level) {
        // The mode and level come first because Init picks the missions from them.
        SetMode(false, level);
        box_->Init();
    }
    std::vector<std::string> Counters() const {
        std::vector<std::string> out;
        // A missing label becomes a question mark, so the list keeps its length and a comparison
        // fails readably instead of crashing.
        for (UiLabel* label : box_->missionCountTextArr) out.push_back(label ? label->text : "?");
        return out;
    }
    std::vector<bool> Ticks() const {
        std::vector<bool> out;
        for (GameObject* tick : box_->getSymbolTranArr) out.push_back(tick && tick->activeSelf());
        return out;
    }
    // Raises the count one kill at a time, both ends included, as a run would. The values are
    // totals, not increments, so a later call continues from the next number.
    void KillsUpTo(int from, int to) {
        for (int k = from; k <= to; ++k) data_->curKillCount(static_cast<float>(k));
    }

    GameController* game_ = nullptr;
    MissionBox* box_ = nullptr;
};

TEST_F(MissionBoxTest, KillTargetWinsAtTheThirtiethKill) {
    Level(1);
    ASSERT_EQ(box_->missionList.size(), 3u);
    EXPECT_EQ(box_->firstMissionType, MissionType::KillCount);
    EXPECT_EQ(box_->missionDescTextArr[0]->text, "kill");
    KillsUpTo(1, 29);
    EXPECT_FALSE(data_->IsWin);
    EXPECT_EQ(Counters()[0], "29I30");
    data_->curKillCount(30.0f);
    // The win is decided inside the setter of the kill count: no frame runs between the thirtieth
    // kill and this check.
    EXPECT_TRUE(data_->IsWin);
    EXPECT_TRUE(data_->isPause);
    EXPECT_EQ(Counters()[0], "30I30");
    EXPECT_TRUE(HitControl::Instance()->won());
    // Health is full: the health mission is judged at the win and earns its star; the score one does not.
    EXPECT_EQ(data_->curStarCount(), 2);
    // Ids appear in order of completion: the kill mission triggers the win, and only then is the
    // health mission judged.
    EXPECT_EQ(data_->completeMissionIdList, (std::vector<int>{1, 2}));
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, false}));
}

TEST_F(MissionBoxTest, HealthIsJudgedAtTheWin) {
    struct Case {
        float hp;
        bool star;
        const char* counter;
    };
    // The target itself is enough: 50 of 100 equals the fraction 0.5 and earns the star, while 40
    // does not.
    for (const Case& c : {Case{60.0f, true, "60%I50%"}, Case{40.0f, false, "40%I50%"},
                          Case{50.0f, true, "50%I50%"}}) {
        SCOPED_TRACE(c.counter);
        // All cases share one world, so the win, pause, missions and stars of the previous case
        // are cleared before the box is set up again.
        data_->IsWin = false;
        data_->isPause = false;
        data_->completeMissionIdList.clear();
        data_->curStarCount(0);
        data_->curHp(100.0f);
        Level(1);
        data_->curHp(c.hp);
        EXPECT_EQ(Counters()[1], c.counter);
        EXPECT_EQ(data_->curStarCount(), 0);  // never before the win
        KillsUpTo(1, 30);
        EXPECT_TRUE(data_->IsWin);
        EXPECT_EQ(box_->missionList[1].isComplete, c.star);
        EXPECT_EQ(data_->curStarCount(), c.star ? 2 : 1);
        EXPECT_EQ(Counters()[1], c.counter);
    }
}

TEST_F(MissionBoxTest, CountersReadCurrentAndTarget) {
    // A maximum of 200 makes half percents possible: 125 gives 62.5, shown as 62, and 175 gives
    // 87.5, shown as 88. Ordinary rounding would show 63 for the first.
    data_->maxHp = 200.0f;
    Level(1);
    EXPECT_EQ(Counters(), (std::vector<std::string>{"0I30", "100%I50%", "0I500"}));
    struct Step {
        const char* what;
        std::function<void()> apply;
        std::vector<std::string> counters;
    };
    // The steps build on one another, so their order matters. The score counter stops at its
    // target: both 620 and 900 read 500I500.
    const std::vector<Step> steps = {
        {"kills", [this] { data_->curKillCount(12.0f); }, {"12I30", "100%I50%", "0I500"}},
        {"a fractional score", [this] { data_->curScore(250.5f); }, {"12I30", "100%I50%", "250.5I500"}},
        {"a half percent rounds to even (62.5)", [this] { data_->curHp(125.0f); }, {"12I30", "62%I50%", "250.5I500"}},
        {"and up to even (87.5)", [this] { data_->curHp(175.0f); }, {"12I30", "88%I50%", "250.5I500"}},
        {"the score reaches its target", [this] { data_->curScore(620.0f); }, {"12I30", "88%I50%", "500I500"}},
        {"a complete counter stays", [this] { data_->curScore(900.0f); }, {"12I30", "88%I50%", "500I500"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.apply();
        EXPECT_EQ(Counters(), s.counters);
    }
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(data_->curStarCount(), 1);
    EXPECT_FALSE(data_->IsWin);
}

TEST_F(MissionBoxTest, EarlierStarsAreKeptAndOnlyTheFirstMissionWins) {
    // A distance star earned on the way stays when the kill target wins.
    Level(2);
    data_->curDistance(100.0f);
    EXPECT_EQ(data_->curStarCount(), 1);
    EXPECT_FALSE(data_->IsWin);
    KillsUpTo(1, 30);
    EXPECT_TRUE(data_->IsWin);
    // The distance mission came first, so its id leads the list although the kill mission is the
    // one that wins.
    EXPECT_EQ(data_->completeMissionIdList, (std::vector<int>{4, 1}));
    EXPECT_EQ(data_->curStarCount(), 2);
}

TEST_F(MissionBoxTest, CompletingTheSecondMissionFirstGivesAStarButNoWin) {
    Level(3);
    // Here the kill mission stands second with a target of 10. Its place in the list, not its
    // kind, decides that completing it does not end the run.
    KillsUpTo(1, 10);
    EXPECT_EQ(data_->curStarCount(), 1);
    EXPECT_FALSE(data_->IsWin);
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, false}));
    data_->curScore(500.0f);
    EXPECT_TRUE(data_->IsWin);
    EXPECT_EQ(data_->curStarCount(), 3);  // and the health mission at the win
}

// Level 7 holds the kill mission twice, with targets 30 and 20, so one kill count feeds two
// counters that complete at different times.
TEST_F(MissionBoxTest, ALaterMissionOfTheFirstKindOnlyEarnsItsStar) {
    Level(7);
    KillsUpTo(1, 20);
    EXPECT_EQ(Counters(), (std::vector<std::string>{"20I30", "100%I50%", "20I20"}));
    EXPECT_EQ(data_->curStarCount(), 1);
    EXPECT_FALSE(data_->IsWin);
    KillsUpTo(21, 30);
    EXPECT_TRUE(data_->IsWin);
    // The list holds mission ids, not positions, so id 1 appears twice: for the third mission at
    // 20 kills and for the first at 30. The health mission follows at the win.
    EXPECT_EQ(data_->completeMissionIdList, (std::vector<int>{1, 1, 2}));
}

TEST_F(MissionBoxTest, BrokenLevelRowsAreLoggedAndNeverCrash) {
    // Opened before the first Level call and kept to the end, so it catches the errors logged by
    // each set-up below.
    Log::Capture log;
    // An unknown kind is shown but never completes; the badge mission counts as any other.
    Level(4);
    ASSERT_EQ(box_->missionList.size(), 3u);
    EXPECT_FALSE(box_->missionList[1].knownType);
    EXPECT_EQ(box_->missionDescTextArr[1]->text, "typo");
    EXPECT_EQ(Counters()[1], "0I10");
    data_->curBadge(2.0f);
    EXPECT_EQ(Counters()[2], "2I2.5");
    // Goes well past the target of 5, so kills reported after the win must do no harm either.
    KillsUpTo(1, 20);
    EXPECT_TRUE(data_->IsWin);
    EXPECT_FALSE(box_->missionList[1].isComplete);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Killcount")) << "the unknown kind is named in the log";

    // Two missions only: the win still comes, and nothing reads past the list.
    data_->IsWin = false;
    // Without clearing the earlier win, the next check for a win would pass even if the box did
    // nothing.
    data_->isPause = false;
    Level(5);
    EXPECT_EQ(box_->missionList.size(), 2u);
    KillsUpTo(1, 5);
    EXPECT_TRUE(data_->IsWin);

    // More missions than targets: the ones without a target are left out.
    data_->IsWin = false;
    data_->isPause = false;
    Level(6);
    EXPECT_EQ(box_->missionList.size(), 2u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "2 targets for 3 missions"));
    // The first mission still has its target of one boss, so the shortened list can be won.
    data_->curKillBossCount(1.0f);
    EXPECT_TRUE(data_->IsWin);
}

// The endless mode: the HUD hides the box and sets up no mission.
class EndlessMissionBoxTest : public test::SectionTestWorld {
  protected:
    void SetUp() override {
        SectionTestWorld::SetUp();
        RegisterComponentTypes();
        if (!Templates::Has("GamePlayerUI")) {
            std::ifstream in(std::string(HL_SOURCE_ASSETS) + "/Templates/GamePlayerUI.json");
            std::stringstream text;
            text << in.rdbuf();
            ASSERT_TRUE(Templates::AddFromText("Templates/GamePlayerUI.json", text.str()));
        }
        // The mode has to be set before the HUD is initialised. That is why this fixture builds
        // its own HUD: HudTestWorld would already have initialised one in its SetUp.
        SetMode(true, 1);
        hud_ = Templates::Instantiate("GamePlayerUI")->GetComponent<GamePlayerUIControllor>();
        hud_->Init();
    }
    void TearDown() override {
        // The HUD goes before the base class clears its world, because its item buttons hold
        // events of the save data.
        GameObject::DestroyImmediate(hud_->gameObject());
        SectionTestWorld::TearDown();
    }
    GamePlayerUIControllor* hud_ = nullptr;
};

TEST_F(EndlessMissionBoxTest, HasNoMissionBox) {
    ASSERT_NE(hud_->missionBox, nullptr);
    EXPECT_FALSE(hud_->missionBox->activeSelf());
    MissionBox* box = hud_->missionBox->GetComponent<MissionBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->missionList.empty());
    data_->IsPause(false);
    // These totals are far beyond ordinary targets, so a mission set up by mistake would show
    // itself as a win or a star.
    data_->curKillCount(1000.0f);
    data_->curScore(1.0e6f);
    EXPECT_FALSE(data_->IsWin);
    EXPECT_EQ(data_->curStarCount(), 0);
}

}  // namespace
}  // namespace hl
