#include "combat/ZombieObs.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/physics/Collider.h"
#include "streaming/PropGroup.h"
#include "streaming/RoadGroup.h"
#include "streaming/SectionCheck.h"
#include "streaming/SectionTestWorld.h"
#include "streaming/ZombieGroup.h"
#include "streaming/ZombieSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hl {
namespace {

// Level 1: three plain sections; level 2: two sections, the last with a boss; level 3: nothing;
// level 5: a misspelt kind in the section's second entry; 10000: the endless A, B.
constexpr const char* kLevelRoadData =
    "ID,Content,Type\r\n"
    "1,101|102|103,three\r\n"
    "2,101|109,boss\r\n"
    "3,,empty\r\n"
    "5,104|102,misspelt\r\n"
    "6,101|105|106|102,broken in the middle\r\n"
    "10000,101|102,endless\r\n";
constexpr const char* kSectionData =
    "ID,Content,Note\r\n"
    "101,RoadGroup:1|ZombieGroup:11|PropGroup:21,a\r\n"
    "102,RoadGroup:1|ZombieGroup:11,b\r\n"
    "103,RoadGroup:2|ZombieGroup:11,c\r\n"
    "104,RoadGroup:1|ZombeGroup:11|PropGroup:21,misspelt\r\n"
    "105,RoadGroup:5|ZombieGroup:15|PropGroup:25,groups without content\r\n"
    "106,RoadGroup,no id\r\n"
    "109,RoadGroup:1|ZombieGroup:19,boss\r\n";
constexpr const char* kZombieGroupData =
    "ID,Content,DeltaTime,Note\r\n"
    "11,1:1^0^5*0*0^RoadPosition^,0.5,one walker after 1 s\r\n"
    "19,1:9^0^20*0*0^RoadPosition^,0.5,the boss\r\n";
constexpr const char* kStreamingPropGroupData =
    "ID,Content,Note\r\n"
    "21,1^0^5*0*0^|1^0^6*0*0^,two coins\r\n";

class SectionStreamingTest : public test::SectionTestWorld {
  protected:
    void SetUp() override {
        SectionTestWorld::SetUp();
        LoadTable<LevelRoadData>(kLevelRoadData);
        LoadTable<SectionData>(kSectionData);
        LoadTable<ZombieGroupData>(kZombieGroupData);
        LoadTable<PropGroupData>(kStreamingPropGroupData);
        check_ = hero_->AddComponent<SectionCheck>();
    }

    ZombieSection* Section(int t) const { return manager_->GetSection(t); }
    // The hero's trigger meeting section t's start (or end) trigger.
    void Cross(int t, bool end) {
        ZombieSection* s = Section(t);
        ASSERT_NE(s, nullptr) << "section " << t;
        ASSERT_NE(s->roadGroupScr, nullptr) << "section " << t;
        Transform* marker = end ? s->roadGroupScr->LeaveCollider : s->roadGroupScr->EnterCollider;
        check_->OnTriggerEnter(marker->gameObject()->GetComponent<Collider>());
    }
    std::vector<std::string> SectionNames() const {
        std::vector<std::string> names;
        for (int t = 0; t <= manager_->tableIndex; ++t)
            if (ZombieSection* s = Section(t)) names.push_back(s->gameObject()->name);
        return names;
    }

    SectionCheck* check_ = nullptr;
};

TEST_F(SectionStreamingTest, CampaignBuildsAheadTakesApartBehindAndWarnsOnceAtTheLast) {
    manager_->Init();
    EXPECT_EQ(SectionNames(), (std::vector<std::string>{"Section:101", "Section:102"}));
    EXPECT_FLOAT_EQ(Section(0)->transform()->position().x, -3.0f);
    EXPECT_FLOAT_EQ(Section(1)->transform()->position().x, 37.0f);
    EXPECT_EQ(Section(0)->roadGroupScr->gameObject()->name, "RoadGroup-Id:1-Length:40");
    EXPECT_EQ(Section(0)->zombieGroupScr->gameObject()->name, "ZombieGroup:11");
    EXPECT_EQ(Section(0)->propGroupScr->gameObject()->name, "PropGroup:21");
    EXPECT_FLOAT_EQ(camera_->xMax, -3.0f + 40.0f + 40.0f);

    Cross(0, true);
    EXPECT_EQ(SectionNames(), (std::vector<std::string>{"Section:101", "Section:102", "Section:103"}));
    EXPECT_FLOAT_EQ(Section(2)->transform()->position().x, 77.0f);
    EXPECT_EQ(
        std::vector<bool>({Section(0)->IsLastSection, Section(1)->IsLastSection, Section(2)->IsLastSection}),
        std::vector<bool>({false, false, true}));

    Cross(1, false);
    EXPECT_FLOAT_EQ(camera_->xMin, 37.0f - 20.0f);  // 20 units behind the end of section 0
    Cross(1, true);                                 // leaving section 1: the level has no fourth section
    EXPECT_EQ(manager_->tableIndex, 2);

    Log::Capture log;
    Cross(2, false);
    Cross(2, false);
    int warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.text == "HUD ShowBossComing WaveComing" ? 1 : 0;
    EXPECT_EQ(warnings, 1);
    // Entering section 2 took section 0's road and props away; its zombie group still runs.
    ASSERT_NE(Section(0), nullptr);
    EXPECT_EQ(Section(0)->roadGroupScr, nullptr);
    EXPECT_EQ(Section(0)->propGroupScr, nullptr);
    EXPECT_NE(Section(0)->zombieGroupScr, nullptr);
    // Stepping by length - 20 alone would leave the bound at -19 + 20 + 20; it never lags further than
    // 20 units behind the end of the section left.
    EXPECT_FLOAT_EQ(camera_->xMin, 77.0f - 20.0f);
}

TEST_F(SectionStreamingTest, LastSectionWithABossWarnsOfTheBoss) {
    SetMode(false, 2);
    manager_->Init();
    EXPECT_FALSE(Section(0)->IsHasBoss);
    EXPECT_TRUE(Section(1)->IsHasBoss);
    Log::Capture log;
    Cross(1, false);
    EXPECT_TRUE(log.Contains(Log::Level::Info, "HUD ShowBossComing BossComing"));
}

TEST_F(SectionStreamingTest, EndlessRepeatsTheListWithoutALastSectionOrArrow) {
    SetMode(true, 1);
    manager_->Init();
    for (int t = 0; t < 5; ++t)
        Cross(t, true);
    std::vector<std::string> names;
    for (int t = 0; t <= manager_->tableIndex; ++t) {
        ASSERT_NE(Section(t), nullptr);
        names.push_back(Section(t)->gameObject()->name.substr(8));
        EXPECT_FALSE(Section(t)->IsLastSection);
        EXPECT_TRUE(Section(t)->zombieGroupScr->RoadFlag());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"101", "102", "101", "102", "101", "102", "101"}));
    EXPECT_EQ(manager_->levelId, CreateSectionManager::kEndlessLevelId);
    EXPECT_FALSE(manager_->showArrowFlag);
}

// In the endless mode a group starts as soon as the one before has released its waves, but never beyond
// the hero's next section: there it waits, armed, until the hero enters the section before it.
TEST_F(SectionStreamingTest, EndlessGroupBeyondTheHerosNextSectionWaitsForHim) {
    SetMode(true, 1);
    manager_->Init();
    Run(4.0f);  // the groups of sections 0 and 1 have long released their one wave each
    ASSERT_NE(Section(2), nullptr);
    ZombieGroup* waiting = Section(2)->zombieGroupScr;
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(waiting->PreFlag());
    EXPECT_FALSE(waiting->createFlag);
    EXPECT_EQ(Section(3), nullptr);
    EXPECT_EQ(manager_->stats().maxAheadOfHero, 2);

    Cross(1, false);
    EXPECT_EQ(manager_->HeroSection(), 1);
    Run(0.1f);
    EXPECT_TRUE(waiting->createFlag);
    Run(2.0f);
    EXPECT_NE(Section(3), nullptr);  // handed over in its turn: section 3 is the hero's section + 2
    EXPECT_EQ(manager_->stats().maxAheadOfHero, 2);
    Cross(0, false);  // walking back does not take the hero's section back
    EXPECT_EQ(manager_->HeroSection(), 1);
}

// The arrow shows once the armed groups' last enemy is gone while the next group waits for the hero, and
// goes when the hero reaches that group's road. The endless mode never shows it.
TEST_F(SectionStreamingTest, ArrowAfterTheLastEnemyInTheCampaign) {
    manager_->Init();
    Run(1.5f);  // the first group's single enemy is out and its group has handed over
    ASSERT_EQ(manager_->zombieList.size(), 1u);
    EXPECT_TRUE(manager_->showArrowFlag);
    Log::Capture log;
    manager_->zombieList.front()->GetComponent<ZombieObs>()->Dead();
    Run(ZombieObs::kDeadStillTime + ZombieObs::kDissolveTime + 0.1f);  // gone once it has dissolved
    EXPECT_TRUE(log.Contains(Log::Level::Info, "HUD ShowArrow"));
    Cross(1, false);
    EXPECT_TRUE(log.Contains(Log::Level::Info, "HUD HideArrow"));
    EXPECT_FALSE(manager_->showArrowFlag);
    EXPECT_EQ(manager_->zombieCount, 1);  // section 1's enemy
}

TEST_F(SectionStreamingTest, NoArrowInTheEndlessMode) {
    SetMode(true, 1);
    manager_->Init();
    Run(1.5f);
    ASSERT_EQ(manager_->zombieList.size(), 1u);
    Log::Capture log;
    GameObject* dead = manager_->zombieList.front();
    dead->GetComponent<ZombieObs>()->Dead();
    Run(ZombieObs::kDeadStillTime + ZombieObs::kDissolveTime + 0.1f);
    EXPECT_EQ(std::count(manager_->zombieList.begin(), manager_->zombieList.end(), dead), 0);
    EXPECT_FALSE(manager_->showArrowFlag);
    EXPECT_FALSE(log.Contains(Log::Level::Info, "HUD ShowArrow"));
}

// Walking back over the start of a finished group's road must not count its enemies a second time.
TEST_F(SectionStreamingTest, ReenteringAFinishedGroupsRoadCountsNothing) {
    manager_->Init();
    manager_->stopCreateZombie = true;  // keeps section 0's group alive with its enemy queued
    Run(1.5f);
    ZombieGroup* group = Section(0)->zombieGroupScr;
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->recycleFlag);
    const int count = manager_->zombieCount;
    Cross(0, false);
    EXPECT_EQ(manager_->zombieCount, count);
    EXPECT_FALSE(group->RoadFlag());
}

TEST_F(SectionStreamingTest, ArmingAMissingSectionCreatesItFirst) {
    manager_->Init();
    ASSERT_EQ(Section(2), nullptr);
    manager_->ActivePreFlagById(2);
    ASSERT_NE(Section(2), nullptr);
    EXPECT_TRUE(Section(2)->zombieGroupScr->PreFlag());
    EXPECT_FALSE(Section(2)->zombieGroupScr->RoadFlag());
    EXPECT_TRUE(manager_->showArrowFlag);
}

TEST_F(SectionStreamingTest, CameraBoundAdvancesOncePerSection) {
    manager_->Init();
    manager_->AddxMinById(0);
    manager_->AddxMinById(0);
    manager_->AddxMinById(7);  // no such section
    EXPECT_FLOAT_EQ(camera_->xMin, 37.0f - 20.0f);
}

TEST_F(SectionStreamingTest, SectionGoesOnceRoadPropsAndZombieGroupAreAllDone) {
    manager_->Init();
    Cross(0, true);
    manager_->RecycleRoadGroupById(0);
    ASSERT_NE(Section(0), nullptr);  // its zombie group has not finished
    Run(1.5f);                       // the group spawns its one enemy and removes itself
    EXPECT_EQ(Section(0), nullptr);
    EXPECT_EQ(manager_->stats().sectionsDestroyed, 1);
    EXPECT_EQ(manager_->stats().liveSections, 2);
    EXPECT_EQ(manager_->stats().enemiesSpawned, 1);
    // Methods on a section that is gone do nothing.
    manager_->RecycleRoadGroupById(0);
    manager_->RecycleZombieGroupById(0);
    manager_->ShowBossComingById(0);
    EXPECT_TRUE(manager_->CheckSectionRecycleById(0));
    EXPECT_FALSE(manager_->CheckSectionCreateById(0));
}

TEST_F(SectionStreamingTest, MisspeltKindKeepsOnlyTheGroupsBeforeIt) {
    SetMode(false, 5);
    Log::Capture log;
    manager_->Init();
    ASSERT_NE(Section(0), nullptr);
    EXPECT_NE(Section(0)->roadGroupScr, nullptr);
    EXPECT_EQ(Section(0)->zombieGroupScr, nullptr);
    EXPECT_EQ(Section(0)->propGroupScr, nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Data Error"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "ZombeGroup"));
    EXPECT_NE(Section(1), nullptr);  // the next section is still placed at the end of the road
    EXPECT_FLOAT_EQ(Section(1)->transform()->position().x, 37.0f);
}

// Broken content is parsed and reported once per id, however often a list comes back to it.
TEST_F(SectionStreamingTest, BrokenContentIsReportedOnceAcrossLaps) {
    SetMode(false, 6);
    Log::Capture log;
    manager_->Init();
    for (int i = 0; i < 2; ++i)
        manager_->CreateNextSection();
    const int errors = log.Count(Log::Level::Error);
    EXPECT_GE(errors, 4);  // road 5, zombie group 15, prop group 25 and section 106
    for (const char* fragment : {"Data/RoadGroupData row 5", "Data/ZombieGroupData row 15",
                                 "Data/PropGroupData row 25", "Data/SectionData row 106"}) {
        EXPECT_TRUE(log.Contains(Log::Level::Error, fragment)) << fragment;
    }

    // A second run of the same level: every id comes from the caches, broken ones included.
    Log::Capture again;
    manager_->Init();
    for (int i = 0; i < 3; ++i)
        manager_->CreateNextSection();
    EXPECT_FALSE(again.HasErrors());
    EXPECT_EQ(manager_->stats().sectionsCreated, 4);
}

TEST_F(SectionStreamingTest, SectionListSources) {
    struct Case {
        const char* name;
        bool testMode;
        int testLevel;
        std::vector<std::string> ids;
        int selectedLevel;
        size_t expected;
    };
    const Case cases[] = {
        {"test ids repeated 100 times", true, 0, {"101", "102"}, 1, 200},
        {"test level wins over ids", true, 2, {"101", "102"}, 1, 2},
        {"test mode with nothing", true, 0, {}, 1, 0},
        {"selected level", false, 0, {"101"}, 1, 3},
        {"empty level", false, 0, {}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetMode(false, c.selectedLevel);
        manager_->IsTestMode = c.testMode;
        manager_->testLevel = c.testLevel;
        manager_->testSectionIdArr = c.ids;
        Log::Capture log;
        manager_->Init();
        EXPECT_EQ(manager_->sectionIdList.size(), c.expected);
        EXPECT_EQ(manager_->sectionCount, static_cast<int>(c.expected));
        EXPECT_EQ(log.Contains(Log::Level::Error, "No SectionId Exist"), c.expected == 0);
        EXPECT_EQ(manager_->zombieSectionTable.empty(), c.expected == 0);
        if (c.expected == 200) {
            EXPECT_EQ(manager_->sectionIdList[199], "102");
        }
    }
}

TEST_F(SectionStreamingTest, CapOfTwentyListedEnemies) {
    manager_->Init();
    std::vector<GameObject*> dummies;
    for (int i = 0; i < 20; ++i) {
        dummies.push_back(GameObject::Create("Dummy"));
        manager_->AddZombieToList(dummies.back());
        EXPECT_EQ(manager_->maxZombieCountFlag, i == 19);
    }
    manager_->AddZombieToList(dummies[0]);  // listed once only
    EXPECT_EQ(manager_->zombieList.size(), 20u);
    manager_->RemoveZombieFromList(dummies[0]);
    EXPECT_FALSE(manager_->maxZombieCountFlag);
}

TEST_F(SectionStreamingTest, ForwardsToListedEnemies) {
    manager_->Init();
    Pool* pool = PoolManager::Get("ItemPool");
    auto spawn = [&](const char* name) {
        GameObject* z = pool->Spawn(name);
        auto* obs = z->GetComponent<ZombieObs>();
        obs->Init();
        obs->SetData(std::string(name) == "SecTest_Boss" ? 9 : 1);
        manager_->AddZombieToList(z);
        return obs;
    };
    data_->isBulletTime = true;
    data_->bulletTime = 0.3f;
    ZombieObs* walker = spawn("SecTest_Zombie");
    ZombieObs* boss = spawn("SecTest_Boss");
    EXPECT_TRUE(walker->isBulletTime);  // slowed as it was listed
    EXPECT_TRUE(boss->isBulletTime);

    manager_->SetAllZombieLayer(9);
    EXPECT_EQ(walker->gameObject()->Find("Body")->layer, 9);
    EXPECT_EQ(manager_->GetBossTran(), boss->gameObject());

    manager_->RecycleAllZombieWithoutBoss();
    EXPECT_FALSE(walker->isActive);
    EXPECT_TRUE(boss->isActive);
    const std::vector<GameObject*>& list = manager_->zombieList;
    Run(ZombieObs::kDeadStillTime + ZombieObs::kDissolveTime + 0.1f);  // the dead leave once dissolved
    EXPECT_EQ(std::count(list.begin(), list.end(), walker->gameObject()), 0);
    EXPECT_EQ(std::count(list.begin(), list.end(), boss->gameObject()), 1);
    manager_->RecycleAllZombie();
    EXPECT_FALSE(boss->isActive);
    Run(ZombieObs::kDeadStillTime + ZombieObs::kDissolveTime + 0.1f);
    EXPECT_EQ(std::count(list.begin(), list.end(), boss->gameObject()), 0);
    EXPECT_EQ(manager_->GetBossTran(), nullptr);
}

}  // namespace
}  // namespace hl
