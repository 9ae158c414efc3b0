// A run named by an old or edited save: a level or hero that does not exist is mended before the game
// scene is built, so the run has its road and its hero.
#include "app/ComponentTypes.h"
#include "app/RunSelection.h"
#include "app/Scenes.h"
#include "core/GameData.h"
#include "core/PlayerController.h"
#include "core/RunTables.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "streaming/CreateRoadManager.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(RunSelection, DescribeJoinsRunsOfIds) {
    EXPECT_EQ(RunSelection::Describe({1, 2, 3}), "1-3");
    EXPECT_EQ(RunSelection::Describe({101, 102, 120, 201}), "101-102, 120, 201");
    EXPECT_EQ(RunSelection::Describe({}), "none");
}

class StoredSelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = true;
        RegisterComponentTypes();
        Templates::LoadAll();
        Scenes::RegisterAll(engine_);
    }
    void TearDown() override { GlobalConst::ResetForTests(); }

    test::RunTables tables_;
    test::ScopedRecordingHost host_;
    Engine engine_;
};

TEST_F(StoredSelectionTest, ALevelAndHeroThatDoNotExistFallBackWithAWarning) {
    PlayerData& save = PlayerData::Instance();
    save.SetSelectedLevel(99);
    save.SetSelectedModel(9999);
    Log::Capture log;
    ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
    engine_.RunFrames(3);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "selected level 99 does not exist")) << log.Lines().size();
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "selected hero 9999 does not exist"));
    // The level to challenge and the first owned hero of a new player's save.
    EXPECT_EQ(save.GetSelectedLevel(), save.GetCurrentChallengeLevel());
    EXPECT_EQ(save.GetSelectedModel(), save.GetModelState().front());
    ASSERT_NE(CreateRoadManager::Instance(), nullptr);
    EXPECT_GE(CreateRoadManager::Instance()->roadCount, 2);
    ASSERT_NE(PlayerController::Instance(), nullptr);
    ASSERT_NE(GameData::Instance(), nullptr);
    EXPECT_GT(GameData::Instance()->maxHp, 0.0f);
    EXPECT_GT(GameData::Instance()->walkSpeed, 0.0f);
}

TEST_F(StoredSelectionTest, AValidSelectionIsLeftAsItIs) {
    PlayerData& save = PlayerData::Instance();
    save.SetSelectedLevel(2);
    save.SetSelectedModel(110);
    Log::Capture log;
    ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
    EXPECT_EQ(save.GetSelectedLevel(), 2);
    EXPECT_EQ(save.GetSelectedModel(), 110);
    EXPECT_FALSE(log.Contains(Log::Level::Warning, "does not exist"));
}

}  // namespace
}  // namespace hl
