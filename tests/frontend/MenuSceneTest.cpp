#include "app/ComponentTypes.h"
#include "app/Scenes.h"
#include "core/GameData.h"
#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(MenuScene, FirstStartShowsTheLoadingPageUntilTheSceneIsReadyThenHandsOver) {
    GlobalConst::ResetForTests();
    RegisterComponentTypes();
    Templates::LoadAll();
    test::ScopedRecordingHost host;
    Engine engine;
    Scenes::RegisterAll(engine);
    ASSERT_TRUE(engine.LoadSceneNow(Scenes::kMenu));
    engine.RunFrames(2);
    ASSERT_NE(UIManager::Instance, nullptr);
    ASSERT_NE(LoadingPage::Instance, nullptr);
    EXPECT_FALSE(GlobalConst::FirstIn);
    EXPECT_TRUE(LoadingPage::Instance->gameObject()->activeInHierarchy());
    EXPECT_GT(LoadingPage::Instance->curProgress, 0.0f);

    // 60 frames of bar, 0.2 s, then the first poll that finds both flags.
    engine.RunFrames(100);
    EXPECT_TRUE(GlobalConst::IsReady);
    EXPECT_TRUE(GlobalConst::IsUIReady);
    EXPECT_FLOAT_EQ(LoadingPage::Instance->curProgress, 100.0f);
    EXPECT_FALSE(LoadingPage::Instance->gameObject()->activeInHierarchy());
    EXPECT_TRUE(LoadingPage::Instance->gameObject()->transform()->gameObject()->persistent() ||
                LoadingPage::Instance->gameObject()->transform()->parent() == nullptr);

    // The loading analytics: a start from the first scene (two spaces) and the end.
    std::vector<std::string> states;
    for (const auto& c : host->calls)
        for (const auto& a : c.args)
            if (a.find("level") != std::string::npos && a.find("To:UIScene") != std::string::npos) states.push_back(a);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_NE(states[0].find("start  level"), std::string::npos);
    EXPECT_NE(states[1].find("end level"), std::string::npos);
    GlobalConst::ResetForTests();
}

TEST(MenuScene, SceneChangesGoThroughTheLoadingPageBothWays) {
    GlobalConst::ResetForTests();
    RegisterComponentTypes();
    Templates::LoadAll();
    test::ScopedRecordingHost host;
    Engine engine;
    Scenes::RegisterAll(engine);
    PlayerData::Instance().SetSelectedLevel(1);
    ASSERT_TRUE(engine.LoadSceneNow(Scenes::kMenu));
    engine.RunFrames(100);
    ASSERT_NE(LoadingPage::Instance, nullptr);
    ASSERT_FALSE(LoadingPage::Instance->gameObject()->activeInHierarchy());

    // Menu to run: the page comes up, the game scene loads behind it, and the run starts only once the
    // scene is ready and the page has run its bar.
    GlobalConst::SceneName = SceneType::GameScene;
    LoadingPage::Instance->LoadScene();
    EXPECT_FALSE(GlobalConst::IsReady);
    engine.RunFrames(3);
    EXPECT_EQ(engine.activeSceneName(), Scenes::kGame);
    EXPECT_TRUE(LoadingPage::Instance->gameObject()->activeInHierarchy());
    ASSERT_NE(GameData::Instance(), nullptr);
    EXPECT_TRUE(GameData::Instance()->isPause);  // waiting for the hand-over
    engine.RunFrames(100);
    EXPECT_FALSE(LoadingPage::Instance->gameObject()->activeInHierarchy());
    ASSERT_NE(GameUIManager::Instance, nullptr);
    EXPECT_EQ(GameUIManager::Instance->curBoxType, UISceneModuleType::GamePlayerUI);
    EXPECT_FALSE(GameData::Instance()->isPause);  // the hero was born and runs

    // And back to the menus.
    GlobalConst::SceneName = SceneType::UIScene;
    LoadingPage::Instance->LoadScene();
    engine.RunFrames(100);
    EXPECT_EQ(engine.activeSceneName(), Scenes::kMenu);
    EXPECT_EQ(GameUIManager::Instance, nullptr);
    EXPECT_NE(UIManager::Instance, nullptr);
    EXPECT_FALSE(LoadingPage::Instance->gameObject()->activeInHierarchy());
    GlobalConst::ResetForTests();
}

}  // namespace
}  // namespace hl
