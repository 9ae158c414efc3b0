/*
 * Checks when a zombie group releases its waves and when the released enemies appear. A wave first
 * waits out its time, then its enemies enter the group's own zombieList, and from there they are
 * spawned one by one into the manager's zombieList. The tests step time with Run and compare
 * waveIndex with the lengths of both lists, while a pause, stopCreateZombie or the enemy cap holds
 * one stage or both. A drained group removes itself, so the tests look it up again through its
 * section instead of reading the old pointer.
 */
#include "combat/ZombieObs.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "streaming/SectionTestWorld.h"
#include "streaming/ZombieGroup.h"
#include "streaming/ZombieSection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

// Each level's first section carries the zombie group of the same number; level 7 has two sections.
constexpr const char* kGroupTestLevelRoadData =
    "ID,Content,Type\r\n"
    "1,201,wait 2 three walkers\r\n"
    "2,202,waits 1 and 3\r\n"
    "3,203,three quick walkers\r\n"
    "4,204,broken waves\r\n"
    "7,207|208,two sections\r\n";
// Sections 207 and 208 share group 37, so in level 7 the two groups differ only in their place in
// the level.
constexpr const char* kGroupTestSectionData =
    "ID,Content,Note\r\n"
    "201,RoadGroup:1|ZombieGroup:31,\r\n"
    "202,RoadGroup:1|ZombieGroup:32,\r\n"
    "203,RoadGroup:1|ZombieGroup:33,\r\n"
    "204,RoadGroup:1|ZombieGroup:34,\r\n"
    "207,RoadGroup:1|ZombieGroup:37,\r\n"
    "208,RoadGroup:1|ZombieGroup:37,\r\n";
// In Content, | separates waves, the number before the colon is the wave's wait in seconds, and #
// separates its enemies. Row 32 therefore holds two enemies after 1 s and one more 3 s later.
// DeltaTime is the spacing between spawns. Row 34 has separators but no wave.
constexpr const char* kGroupTestZombieGroupData =
    "ID,Content,DeltaTime,Note\r\n"
    "31,2:1^0^5*0*0^RoadPosition^#1^0^6*0*0^RoadPosition^#1^0^7*0*0^RoadPosition^,0.5,\r\n"
    "32,1:1^0^5*0*0^RoadPosition^#1^0^6*0*0^RoadPosition^|3:1^0^7*0*0^RoadPosition^,10,\r\n"
    "33,0.1:1^0^5*0*0^RoadPosition^#1^0^6*0*0^RoadPosition^#1^0^7*0*0^RoadPosition^,0.1,\r\n"
    "34,||,0.5,\r\n"
    "37,0.1:1^0^5*0*0^RoadPosition^,0.1,\r\n";

class ZombieGroupTest : public test::SectionTestWorld {
  protected:
    void SetUp() override {
        SectionTestWorld::SetUp();
        LoadTable<LevelRoadData>(kGroupTestLevelRoadData);
        LoadTable<SectionData>(kGroupTestSectionData);
        LoadTable<ZombieGroupData>(kGroupTestZombieGroupData);
    }
    // The mode is set before Init because Init builds the sections of the selected level. A second
    // call builds them anew and points group_ at the new first group.
    void Start(int level) {
        SetMode(false, level);
        manager_->Init();
        group_ = manager_->GetSection(0)->zombieGroupScr;
        ASSERT_NE(group_, nullptr);
    }
    // Counts what the manager lists, including dummies a test has added, but not enemies still
    // queued in a group.
    int Listed() const { return static_cast<int>(manager_->zombieList.size()); }
    // Listed enemies after each run of `seconds`.
    std::vector<int> ListedAfter(const std::vector<float>& seconds) {
        std::vector<int> counts;
        // The values are steps, not points in time: {1.9, 0.3} reads the list at 1.9 s and at 2.2
        // s.
        for (float s : seconds) {
            Run(s);
            counts.push_back(Listed());
        }
        return counts;
    }

    ZombieGroup* group_ = nullptr;
};

// With a wait of 2 s and a spacing of 0.5 s the walkers come at about 2, 2.5 and 3 s. The last
// reading, at 4.2 s, shows that no fourth follows.
TEST_F(ZombieGroupTest, OneWaveReleasedAfterItsWaitThenSpawnedAtTheGroupsSpacing) {
    Start(1);
    EXPECT_EQ(group_->deltaTime, 0.5f);
    // Checked at 1.9, 2.2, 2.7 and 3.2 s after the group started.
    EXPECT_EQ(ListedAfter({1.9f, 0.3f, 0.5f, 0.5f, 1.0f}), (std::vector<int>{0, 1, 2, 3, 3}));
    EXPECT_EQ(manager_->stats().wavesReleased, 1);
    EXPECT_EQ(manager_->stats().enemiesSpawned, 3);
}

TEST_F(ZombieGroupTest, NextWaveWaitsFromThePreviousReleaseNotFromTheKills) {
    Start(2);
    Run(0.9f);
    EXPECT_EQ(group_->waveIndex, 0);
    Run(0.3f);
    EXPECT_EQ(group_->waveIndex, 1);
    EXPECT_EQ(Listed(), 1);  // spacing 10: the second walker of wave 1 is still queued
    Run(2.7f);               // 3.9 s
    EXPECT_EQ(group_->waveIndex, 1);
    Run(0.4f);  // 4.3 s: about 3 s after the first wave
    EXPECT_EQ(group_->waveIndex, 2);
    // The second walker of wave 1 and the only one of wave 2. No enemy is killed in this test, so
    // the release depends on time alone.
    EXPECT_EQ(group_->zombieList.size(), 2u);
}

TEST_F(ZombieGroupTest, PauseHoldsTheWaveTimerAndSpawning) {
    Start(1);
    Run(1.0f);
    data_->isPause = true;
    Run(10.0f);
    data_->isPause = false;
    Run(0.9f);  // 11.9 s, 1.9 s of play
    EXPECT_EQ(group_->waveIndex, 0);
    Run(0.3f);
    EXPECT_EQ(group_->waveIndex, 1);
    EXPECT_EQ(Listed(), 1);
    data_->isPause = true;  // the queue holds two: nothing spawns while paused
    Run(2.0f);
    EXPECT_EQ(Listed(), 1);
    data_->isPause = false;
    // 2.2 s of play have passed before this run and 3.4 s after it, which covers the spawns due at
    // about 2.5 and 3 s.
    Run(1.2f);
    EXPECT_EQ(Listed(), 3);
}

TEST_F(ZombieGroupTest, StopCreateZombieLeavesOnlyTheLastSectionSpawning) {
    Start(7);
    manager_->stopCreateZombie = true;
    Run(1.0f);
    // The flag stops spawning but not the wave timer: the wave is released and its enemy stays in
    // the queue. As the queue never empties, the group is not removed.
    EXPECT_EQ(group_->waveIndex, 1);
    EXPECT_TRUE(group_->recycleFlag);
    EXPECT_EQ(group_->zombieList.size(), 1u);
    EXPECT_EQ(Listed(), 0);
    // Stands in for the hero's trigger. Section 1's group can run although section 0's still has
    // an enemy queued.
    manager_->ActiveRoadFlagById(1);  // the hero reaches the last section
    Run(1.0f);
    EXPECT_EQ(Listed(), 1);
    EXPECT_EQ(manager_->GetSection(1)->zombieGroupScr, nullptr);  // drained and removed
    EXPECT_EQ(manager_->GetSection(0)->zombieGroupScr, group_);   // never removed
    EXPECT_EQ(group_->zombieList.size(), 1u);
}

TEST_F(ZombieGroupTest, CapHoldsReleaseAndSpawningUntilAnEnemyLeaves) {
    std::vector<GameObject*> dummies;
    for (int i = 0; i < 20; ++i) {
        dummies.push_back(GameObject::Create("Dummy"));
    }
    Start(3);
    // No time passes between Start and this loop, so the cap is reached before the 0.1 s wait is
    // over.
    for (GameObject* d : dummies)
        manager_->AddZombieToList(d);
    Run(1.0f);
    EXPECT_EQ(group_->waveIndex, 0);  // release held although the wait is over
    // 19 are left, so the wave is released; its first walker makes 20 again and blocks the other
    // two. Each further removal lets exactly one more out.
    manager_->RemoveZombieFromList(dummies[0]);
    Run(1.0f);
    EXPECT_EQ(group_->waveIndex, 1);
    EXPECT_EQ(Listed(), 20);  // one spawned, then the cap held the other two
    EXPECT_EQ(group_->zombieList.size(), 2u);
    manager_->RemoveZombieFromList(dummies[1]);
    Run(1.0f);
    EXPECT_EQ(Listed(), 20);
    EXPECT_EQ(group_->zombieList.size(), 1u);
}

TEST_F(ZombieGroupTest, AnEmptyBrokenGroupHandsOverAtOnce) {
    Log::Capture log;
    Start(4);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Data/ZombieGroupData row 34"));
    EXPECT_EQ(group_->waveCount, 0);
    // Indexing a standard map adds a missing key, so the entry's presence is asserted before the
    // next line reads through it.
    ASSERT_EQ(CreateSectionManager::zombieCacheTable.count(34), 1u);  // kept as broken
    EXPECT_TRUE(CreateSectionManager::zombieCacheTable[34]->empty());
    Run(0.1f);
    EXPECT_EQ(manager_->GetSection(0)->zombieGroupScr, nullptr);

    // Another run over the same group neither parses nor reports it again, and still hands over.
    const int errors = log.Count(Log::Level::Error);
    Start(4);
    EXPECT_EQ(group_->waveCount, 0);
    EXPECT_EQ(log.Count(Log::Level::Error), errors);
    Run(0.1f);
    EXPECT_EQ(manager_->GetSection(0)->zombieGroupScr, nullptr);
}

TEST_F(ZombieGroupTest, BossInAnyWaveMarksTheSection) {
    struct Case {
        const char* content;
        bool boss;
    };
    const Case cases[] = {
        {"1:1^0^5*0*0^RoadPosition^", false},
        {"1:1^0^5*0*0^RoadPosition^|2:1^0^5*0*0^RoadPosition^#9^0^20*0*0^RoadPosition^", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // Both cases reuse id 31. Without clearing, the second would get the waves parsed for the
        // first and miss the boss.
        CreateSectionManager::ClearParseCaches();
        LoadTable<ZombieGroupData>(std::string("ID,Content,DeltaTime,Note\r\n31,") + c.content + ",0.5,\r\n");
        GameObject* section = GameObject::Create("Section:x", manager_->transform());
        auto* s = section->AddComponent<ZombieSection>();
        s->Init(5);
        s->CreateZombieGroupById(31);
        EXPECT_EQ(s->IsHasBoss, c.boss);
        EXPECT_EQ(s->zombieGroupScr->CheckHasBoss(), c.boss);
    }
}

TEST_F(ZombieGroupTest, EnemiesAreAnchoredToHeroCameraOrSection) {
    GameObject* section = GameObject::Create("Section:x");
    auto* s = section->AddComponent<ZombieSection>();
    s->Init(0);
    section->transform()->SetPosition(glm::vec3(100.0f, 0.0f, 0.0f));
    auto* group = GameObject::Create("ZombieGroup:x", section->transform())->AddComponent<ZombieGroup>();
    group->Init(0);
    hero_->transform()->SetPosition(glm::vec3(50.0f, 0.0f, 0.0f));
    camera_->transform()->SetPosition(glm::vec3(30.0f, 2.0f, -60.0f));

    struct Case {
        PositionType type;
        glm::vec3 expected;
    };
    // Each expected place is the anchor plus the offset (10, 1, 0): section 100 + 10, hero 50 +
    // 10, and for the camera (30, 2, -60) also its height and depth.
    const Case cases[] = {
        {PositionType::RoadPosition, {110.0f, 1.0f, 0.0f}},
        {PositionType::PlayerPosition, {60.0f, 1.0f, 0.0f}},
        {PositionType::CameraPosition, {40.0f, 3.0f, -60.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ZombieItemStru item;
        item.itemId = "1";
        item.prefabName = "SecTest_Zombie";
        item.position = glm::vec3(10.0f, 1.0f, 0.0f);
        item.positionType = c.type;
        item.scale = glm::vec3(2.0f);
        GameObject* z = group->CreatePrefab(item);
        ASSERT_NE(z, nullptr);
        EXPECT_FLOAT_EQ(z->transform()->position().x, c.expected.x);
        EXPECT_FLOAT_EQ(z->transform()->position().y, c.expected.y);
        EXPECT_FLOAT_EQ(z->transform()->position().z, c.expected.z);
        EXPECT_FLOAT_EQ(z->transform()->localScale().x, 2.0f);
        // An enemy has to outlive its group: in the level 7 test a drained group is gone while its
        // enemy is still listed.
        EXPECT_NE(z->transform()->parent(), group->transform());  // not a child of its group
        EXPECT_EQ(manager_->zombieList.back(), z);
        EXPECT_TRUE(z->GetComponent<ZombieObs>()->isActive);
    }
}

TEST_F(ZombieGroupTest, TemplateWithoutEnemyComponentIsADataError) {
    auto* group = GameObject::Create("ZombieGroup:x")->AddComponent<ZombieGroup>();
    group->Init(0);
    ZombieItemStru item;
    item.itemId = "1";
    item.prefabName = "SecTest_Coin";
    Log::Capture log;
    EXPECT_EQ(group->CreatePrefab(item), nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "carries no ZombieObs"));
    EXPECT_TRUE(manager_->zombieList.empty());
    // The object taken from the pool must go back when it is refused, or it would stay counted as
    // spawned without being listed anywhere.
    EXPECT_EQ(PoolManager::Get("ItemPool")->SpawnedCount(), 0);
}

}  // namespace
}  // namespace hl
