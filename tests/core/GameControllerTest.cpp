/*
 * Runs the real game scene in an Engine against a recording host and checks what GameController
 * does to the run's shared state. The fixture resets the global flags, registers components,
 * templates and scenes, and picks model 120 and level 3; StartScene then loads the scene and runs
 * one frame. After that the tests call the controller directly and read the results from GameData,
 * its pause event and the calls the host recorded. The controller and GameData are reached through
 * Instance(), so the tests use them only after StartScene.
 */
#include "core/GameController.h"

#include "app/ComponentTypes.h"
#include "app/Scenes.h"
#include "core/GameData.h"
#include "core/RunTables.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

class GameControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalConst::ResetForTests();
        // As if the menus had loaded the scene: the loading page, not the scene, hands the run over.
        GlobalConst::FirstIn = false;
        RegisterComponentTypes();
        Templates::LoadAll();
        Scenes::RegisterAll(engine_);
        PlayerData::Instance().SetSelectedModel(120);
        PlayerData::Instance().SetSelectedLevel(3);
    }
    // The flags are static and outlive the fixture, so they are reset here for the next test too.
    void TearDown() override { GlobalConst::ResetForTests(); }

    // Loads the game scene and runs its first frame; the start-up lines logged meanwhile.
    std::vector<std::string> StartScene() {
        // Capturing has to begin before the load, or lines logged during it would be lost.
        Log::Capture log;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
        engine_.RunFrames(1);
        std::vector<std::string> steps;
        for (const auto& line : log.Lines()) {
            if (line.text.rfind("game scene start-up", 0) == 0) steps.push_back(line.text);
        }
        return steps;
    }
    // Gives the method alone, or method:first argument; further arguments are dropped, so a test
    // that needs them reads host_->calls.
    std::vector<std::string> HostEventNames() {
        std::vector<std::string> names;
        for (const auto& c : host_->calls)
            names.push_back(c.method + (c.args.empty() ? "" : ":" + c.args[0]));
        return names;
    }

    // Members are destroyed in reverse order, so the engine goes while the recording host and the
    // tables still exist.
    test::RunTables tables_;
    test::ScopedRecordingHost host_;
    Engine engine_;
};

TEST_F(GameControllerTest, StartUpRunsInOrderAndSignalsReady) {
    EXPECT_EQ(
        StartScene(),
        (std::vector<std::string>{
            "game scene start-up 1: SceneParticleController.Init", "game scene start-up 2: GameData.Init",
            "game scene start-up 3: PlayerController.Init",
            "game scene start-up 4: PlayerParticleControllor.Init",
            "game scene start-up 5: GameUIManager.Init",
            "game scene start-up 6: DropItemManage.Init",
            "game scene start-up 7: BulletManager.Init", "game scene start-up 8: BulletShellManager.Init",
            "game scene start-up 9: CreateRoadManager.Init",
            "game scene start-up 10: CreateSectionManager.Init", "game scene start-up 11: FlyBombManager.Init",
            "game scene start-up 12: GlobalConst.IsReady"}));
    EXPECT_TRUE(GlobalConst::IsReady);
    ASSERT_NE(GameController::Instance(), nullptr);
    GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isPause);  // starting: paused until the hero is born
    EXPECT_FLOAT_EQ(data->maxHp, 370.0f);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 15.0f);
    EXPECT_FLOAT_EQ(camera->transform()->position().z, -60.0f);
}

TEST_F(GameControllerTest, AGameSceneStartedFirstHandsItselfOver) {
    // Overrides the fixture's false. The first frame is run by StartScene and the second here; by
    // then the run is live and the host has been told of level 3 once.
    GlobalConst::FirstIn = true;
    StartScene();
    engine_.RunFrames(1);
    EXPECT_FALSE(GameData::Instance()->isPause);
    EXPECT_EQ(HostEventNames(), (std::vector<std::string>{"StartLevel:3"}));
}

TEST_F(GameControllerTest, StartFromLoadingReportsTheLevelStart) {
    StartScene();
    GameController::Instance()->StartFromLoading();
    // In this mode the reported level is 0, although level 3 is still selected.
    PlayerData::Instance().SetGameMode("WuJin");
    GameController::Instance()->StartFromLoading();
    EXPECT_EQ(HostEventNames(), (std::vector<std::string>{"StartLevel:3", "StartLevel:0"}));
}

TEST_F(GameControllerTest, PauseAndResumeOnlySetTheFlagThroughItsEvent) {
    StartScene();
    GameController& gc = *GameController::Instance();
    GameData& data = *GameData::Instance();
    std::vector<bool> raised;
    data.IsPauseChangeEvent.AddLambda(this, [&](bool v) { raised.push_back(v); });

    gc.PlayerDownRoadToRun();  // playing
    EXPECT_FALSE(data.isPause);
    gc.PlayerDownRoadToRun();  // again: no change but one more event
    gc.PauseGame();
    EXPECT_TRUE(data.isPause);
    gc.ResumeGame();
    EXPECT_FALSE(data.isPause);
    // One entry for each of the four calls: the event is raised even when the flag keeps its
    // value.
    EXPECT_EQ(raised, (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(host_->calls.empty());
}

TEST_F(GameControllerTest, DeathIsIgnoredWhilePausedAndEndsARunningOne) {
    StartScene();
    GameController& gc = *GameController::Instance();
    GameData& data = *GameData::Instance();

    gc.PauseGame();
    gc.Dead();  // a screen is up: nothing happens
    EXPECT_TRUE(HostEventNames().empty());

    gc.ResumeGame();
    data.curHp(-3);
    gc.Dead();  // lost
    // The loss pauses the run itself, so the third Dead() below meets a paused run just as the
    // first did.
    EXPECT_TRUE(data.isPause);
    ASSERT_EQ(host_->calls.size(), 1u);
    EXPECT_EQ(host_->calls[0].args, (std::vector<std::string>{"Dead", "选择关卡-3"}));

    gc.Dead();  // a second call changes nothing
    EXPECT_EQ(host_->calls.size(), 1u);

    gc.Reborn();  // back to playing at full health
    EXPECT_FALSE(data.isPause);
    EXPECT_FLOAT_EQ(data.curHp(), data.maxHp);
}

TEST_F(GameControllerTest, AWinPausesWithoutThePauseEvent) {
    StartScene();
    GameController& gc = *GameController::Instance();
    GameData& data = *GameData::Instance();
    gc.ResumeGame();
    int raised = 0;
    // Added after ResumeGame so that the event of resuming is not counted.
    data.IsPauseChangeEvent.AddLambda(this, [&](bool) { ++raised; });

    gc.Win();
    EXPECT_TRUE(data.IsWin);
    EXPECT_TRUE(data.isPause);
    EXPECT_EQ(raised, 0);

    gc.Dead();  // a death completing after the win has no effect
    EXPECT_TRUE(host_->calls.empty());
}

TEST_F(GameControllerTest, AReloadStartsFromFreshObjects) {
    StartScene();
    GameData* first = GameData::Instance();
    first->curScore(500);
    // Cleared by hand so that the true checked below can only come from the second start-up.
    GlobalConst::IsReady = false;
    StartScene();
    ASSERT_NE(GameData::Instance(), nullptr);
    EXPECT_FLOAT_EQ(GameData::Instance()->curScore(), 0.0f);
    EXPECT_TRUE(GlobalConst::IsReady);
}

}  // namespace
}  // namespace hl
