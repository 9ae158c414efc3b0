// The game scene streamed headless on a small fixture level with the shipped templates: the stand-in
// hero walks the whole level (or an endless stretch) and the road, the sections and the pools must stay
// bounded while everything the level names is built in order.
#include "app/ComponentTypes.h"
#include "app/HeroBot.h"
#include "app/Scenes.h"
#include "core/CameraFollow.h"
#include "core/GameData.h"
#include "core/PlayerController.h"
#include "core/RunTables.h"
#include "data/EnvironmentItemData.h"
#include "data/LevelRoadData.h"
#include "data/PropGroupData.h"
#include "data/PropItemData.h"
#include "data/RoadGroupData.h"
#include "data/SectionData.h"
#include "data/ZombieGroupData.h"
#include "data/ZombieItemData.h"
#include "data/ZombieRoadData.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "streaming/CreateRoadManager.h"
#include "streaming/CreateSectionManager.h"
#include "streaming/SectionCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace hl {
namespace {

std::string Fixture(const std::string& table, const char* folder = "streaming") {
    std::ifstream in(std::filesystem::path(HL_TEST_FIXTURES) / "scenarios" / folder / (table + ".csv"),
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <typename T>
void LoadFixture(const std::string& table, const char* folder = "streaming") {
    T::ResetInstance();
    ASSERT_TRUE(T::Instance().InitDataFromText(Fixture(table, folder), "Data/" + table)) << table;
}

template <typename... T>
void ResetTables() {
    (T::ResetInstance(), ...);
}

class StreamingScenarioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalConst::ResetForTests();  // a scene started first hands itself over
        RegisterComponentTypes();
        Templates::LoadAll();
        Scenes::RegisterAll(engine_);
        LoadFixture<ZombieRoadData>("ZombieRoadData");
        LoadFixture<EnvironmentItemData>("EnvironmentItemData");
        LoadFixture<LevelRoadData>("LevelRoadData");
        LoadFixture<SectionData>("SectionData");
        LoadFixture<RoadGroupData>("RoadGroupData");
        LoadFixture<ZombieGroupData>("ZombieGroupData");
        LoadFixture<PropGroupData>("PropGroupData");
        LoadFixture<PropItemData>("PropItemData");
        LoadFixture<ZombieItemData>("ZombieItemData");
        CreateSectionManager::ClearParseCaches();
        PlayerData::Instance().SetSelectedModel(101);
        PlayerData::Instance().SetSelectedLevel(1);
        PlayerData::Instance().SetNewPlayerToFalse();
        HeroBot::enabled = true;  // walks right and holds fire
    }
    void TearDown() override {
        CreateSectionManager::ClearParseCaches();
        ResetTables<ZombieRoadData, EnvironmentItemData, LevelRoadData, SectionData, RoadGroupData,
                    ZombieGroupData, PropGroupData, PropItemData, ZombieItemData>();
        GlobalConst::ResetForTests();
        HeroBot::enabled = false;
    }

    // Plays `seconds` of the scene and records the largest live counts on the way.
    void Play(float seconds) {
        int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            engine_.Frame(1.0f / 60.0f);
            maxLiveRoad_ =
                std::max(maxLiveRoad_, static_cast<int>(CreateRoadManager::Instance()->roadTable.size()));
            maxLiveSections_ =
                std::max(maxLiveSections_,
                         static_cast<int>(CreateSectionManager::Instance()->zombieSectionTable.size()));
            // The hero's trigger remembers the last section whose road it entered or left.
            if (SectionCheck* check = HeroSectionCheck()) {
                maxAhead_ = std::max(maxAhead_, CreateSectionManager::Instance()->tableIndex - check->tableIndex);
            }
        }
    }
    static SectionCheck* HeroSectionCheck() {
        PlayerController* hero = PlayerController::Instance();
        return hero ? hero->gameObject()->GetComponentInChildren<SectionCheck>() : nullptr;
    }
    static int Built(const char* pool) {
        Pool* p = PoolManager::Find(pool);
        return p ? p->BuiltCount() : 0;
    }

    test::RunTables tables_;
    test::ScopedRecordingHost host_;
    Engine engine_;
    int maxLiveRoad_ = 0;
    int maxLiveSections_ = 0;
    int maxAhead_ = 0;
};

TEST_F(StreamingScenarioTest, ACampaignLevelIsStreamedOnceAndEndsAtItsLastSection) {
    PlayerData::Instance().SetGameMode("Level");
    Log::Capture log;
    ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
    Play(60.0f);

    auto* sections = CreateSectionManager::Instance();
    ASSERT_NE(sections, nullptr);
    CreateSectionManager::Stats stats = sections->stats();
    EXPECT_EQ(stats.sectionsCreated, 4);
    EXPECT_EQ(stats.zombieGroupsArmed, 4);
    EXPECT_EQ(stats.enemiesSpawned, 2 + 1 + 2 + 2 + 1 + 2);
    int warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.text.find("ShowBossComing WaveComing") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(log.HasErrors());

    // The level is 40 + 30 + 40 + 30 units from x = -3: the hero stops at its end.
    const float end = -3.0f + 140.0f;
    EXPECT_FLOAT_EQ(CameraFollow::Instance()->xMax, end);
    PlayerController* hero = PlayerController::Instance();
    ASSERT_NE(hero, nullptr);
    EXPECT_NEAR(hero->transform()->position().x, end, 0.5f);
    EXPECT_GT(hero->shotsFired, 0);

    EXPECT_LE(maxLiveRoad_, 8);
    EXPECT_LE(maxLiveSections_, 4);
}

TEST_F(StreamingScenarioTest, TheEndlessRoadReachesASteadyState) {
    PlayerData::Instance().SetGameMode("WuJin");
    ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
    Play(120.0f);
    int road = Built("RoadPool"), items = Built("ItemPool");
    int sectionsBefore = CreateSectionManager::Instance()->stats().sectionsCreated;
    Play(180.0f);

    // Sections keep coming (A, B, A, B, ...) while the pools build nothing new.
    EXPECT_GT(CreateSectionManager::Instance()->stats().sectionsCreated, sectionsBefore + 20);
    EXPECT_EQ(Built("RoadPool"), road);
    EXPECT_EQ(Built("ItemPool"), items);
    EXPECT_LE(maxLiveRoad_, 8);
}

// Zombie groups of two walkers that release everything within a second, on 60-unit sections the hero
// needs about nine seconds to walk: left to themselves they would start one section after the other far
// ahead of the hero, each laying out its coins. Groups beyond the hero's next section wait for him.
TEST_F(StreamingScenarioTest, EndlessGroupsWaitForTheHeroSoTheLeadAndThePoolsStayFlat) {
    LoadFixture<LevelRoadData>("LevelRoadData", "endless_lead");
    LoadFixture<SectionData>("SectionData", "endless_lead");
    LoadFixture<RoadGroupData>("RoadGroupData", "endless_lead");
    LoadFixture<ZombieGroupData>("ZombieGroupData", "endless_lead");
    LoadFixture<PropGroupData>("PropGroupData", "endless_lead");
    PlayerData::Instance().SetSelectedModel(420);
    PlayerData::Instance().SetGameMode("WuJin");
    ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
    Play(60.0f);
    const int road = Built("RoadPool"), items = Built("ItemPool");
    const int sectionsBefore = CreateSectionManager::Instance()->stats().sectionsCreated;
    Play(180.0f);

    auto* sections = CreateSectionManager::Instance();
    EXPECT_GT(sections->stats().sectionsCreated, sectionsBefore + 10);  // the hero keeps walking on
    EXPECT_LE(maxAhead_, 3);
    EXPECT_LE(sections->stats().maxAheadOfHero, 3);
    EXPECT_LE(maxLiveSections_, 4);
    EXPECT_EQ(Built("RoadPool"), road);
    EXPECT_EQ(Built("ItemPool"), items);
    EXPECT_FALSE(PlayerController::Instance()->isDead);
}

}  // namespace
}  // namespace hl
