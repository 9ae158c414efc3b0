/*
 * Drives a loading page frame by frame without its scene, watching the progress text, the back key
 * and the moment the page hides. SetUp builds the page and the two objects it updates by hand,
 * then counts the back key events that get through. The page goes away only after its bar is full
 * and both flags in GlobalConst are set, so those flags are reset around each test.
 */
#include "frontend/LoadingPage.h"

#include "app/ComponentTypes.h"
#include "frontend/GlobalConst.h"
#include "frontend/PublicSceneObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/host/RecordingHost.h"
#include "platform/render/TextMesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

class LoadingPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalConst::ResetForTests();
        RegisterComponentTypes();
        GameObject* root = GameObject::Create("LoadingPage");
        page_ = root->AddComponent<LoadingPage>();
        page_->ProgressText = GameObject::Create("Text", root->transform())->AddComponent<TextMesh>();
        page_->ActorAnimSprite = GameObject::Create("Runner", root->transform())->transform();
        backs_ = 0;
        PublicSceneObject::Instance().AndroidBackKeyEvent.AddLambda(this, [this] { ++backs_; });
    }
    void TearDown() override { GlobalConst::ResetForTests(); }
    // Takes two frames: one to see the key down and one to see it released, so that the next call
    // counts as a new press. The page's own timing moves on by those frames too.
    void PressBack() {
        engine_.input().InjectKey(SDL_SCANCODE_ESCAPE, true);
        engine_.RunFrames(1);
        engine_.input().InjectKey(SDL_SCANCODE_ESCAPE, false);
        engine_.RunFrames(1);
    }

    // Declared before the engine, so it is destroyed after it and is there for the engine's whole
    // life.
    test::ScopedRecordingHost host_;
    Engine engine_;
    LoadingPage* page_ = nullptr;
    int backs_ = 0;
};

TEST_F(LoadingPageTest, TheBarRunsInFivesToHalfThenInOnesAndWaitsForBothReadyFlags) {
    page_->InitScene();
    std::vector<std::string> texts{page_->ProgressText->text};
    // The text is read once a frame, so a step jumped over within a frame would be missing from
    // the list. The limit of 80 frames ends the loop if the bar gets stuck.
    for (int i = 0; i < 80 && page_->curProgress < 100.0f; ++i) {
        engine_.RunFrames(1);
        if (texts.back() != page_->ProgressText->text) texts.push_back(page_->ProgressText->text);
    }
    std::vector<std::string> expected;
    // Ten steps of 5 and fifty steps of 1 make 60 texts. The first, "5%", is already there after
    // InitScene, before any frame has run.
    for (int p = 5; p <= 50; p += 5) expected.push_back(std::to_string(p) + "%");
    for (int p = 51; p <= 100; ++p) expected.push_back(std::to_string(p) + "%");
    EXPECT_EQ(texts, expected);
    EXPECT_FLOAT_EQ(page_->ActorAnimSprite->localPosition().x, 215.0f);
    EXPECT_FLOAT_EQ(page_->ActorAnimSprite->localPosition().y, -90.0f);

    // The back key is held off while loading, and until the scene says it is ready.
    PressBack();
    engine_.RunFrames(30);
    EXPECT_TRUE(page_->waitingForScene());
    PressBack();
    EXPECT_EQ(backs_, 0);
    GlobalConst::IsReady = true;
    engine_.RunFrames(30);
    EXPECT_TRUE(page_->gameObject()->activeSelf());  // the screens are not ready yet
    GlobalConst::IsUIReady = true;
    // The page looks at the flags from time to time and not at the moment they change, so it is
    // given some frames to notice.
    engine_.RunFrames(13);
    EXPECT_FALSE(page_->gameObject()->activeSelf());
    PressBack();
    // The count is 1 because the two presses made while loading were dropped, not kept for later.
    EXPECT_EQ(backs_, 1);
}

TEST_F(LoadingPageTest, TheLoadingStateNamesTheLevelAndTheTargetScene) {
    // The text is used as given, with both of its spaces, and the level number follows it with no
    // space between.
    EXPECT_EQ(LoadingPage::LoadingState("start  level", 3, SceneType::GameScene), "start  level3 To:GameScene");
    EXPECT_EQ(LoadingPage::LoadingState("end level", 12, SceneType::UIScene), "end level12 To:UIScene");
}

}  // namespace
}  // namespace hl
