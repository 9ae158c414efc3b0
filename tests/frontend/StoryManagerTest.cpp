#include "frontend/StoryManager.h"

#include "app/ComponentTypes.h"
#include "app/Scenes.h"
#include "frontend/mvctr.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Templates.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiTouchable.h"
#include "platform/video/ClipAssets.h"
#include "platform/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include <memory>

namespace hl {
namespace {

constexpr int kFps = 60;

// An intro scene of the given clip length: a controller, its video player and its skip button. The
// menu scene it goes on to is an empty one that counts its loads.
class IntroWorld {
  public:
    IntroWorld(float clipSeconds, float prepareSeconds, bool seen = false) : assets_(clipSeconds) {
        RegisterComponentTypes();
        StoryManager::introSeen = seen;
        StoryManager::markIntroSeen = [this] { ++marked; };
        engine.RegisterScene("menu", [this] { ++menuLoads; });
        root_ = GameObject::Create("IntroScene");
        player = GameObject::Create("Story", root_->transform())->AddComponent<VideoPlayer>();
        player->clipResource = "Video/clip";
        player->prepareSeconds = prepareSeconds;
        skip = GameObject::Create("Skip", root_->transform());
        skip->AddComponent<UiTouchable>();
    }
    ~IntroWorld() {
        StoryManager::introSeen = false;
        StoryManager::markIntroSeen = nullptr;
    }
    StoryManager* AddStoryManager() {
        auto* story = root_->AddComponent<StoryManager>();
        story->videoPlayer = player;
        story->btnSkip = skip;
        return story;
    }
    mvctr* AddMvctr() {
        player->playOnAwake = true;
        auto* m = root_->AddComponent<mvctr>();
        m->mediaPlayer = player;
        m->btnSkip = skip;
        return m;
    }
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * kFps + 0.5f)); }
    bool inMenu() const { return menuLoads > 0; }
    void PressEscape() {
        engine.input().InjectKey(SDL_SCANCODE_ESCAPE, true);
        engine.RunFrames(1);
        engine.input().InjectKey(SDL_SCANCODE_ESCAPE, false);
        engine.RunFrames(1);
    }

    test::ClipAssets assets_;
    Engine engine;
    VideoPlayer* player = nullptr;
    GameObject* skip = nullptr;
    int menuLoads = 0;
    int marked = 0;

  private:
    GameObject* root_ = nullptr;
};

TEST(StoryManager, TheSkipButtonComesAtTenSecondsEvenWhileTheStoryIsStillPreparing) {
    IntroWorld w(30.0f, /*prepareSeconds=*/20.0f);
    StoryManager* story = w.AddStoryManager();
    w.Seconds(9.9f);
    EXPECT_FALSE(w.skip->activeSelf());
    EXPECT_FALSE(story->skipOffered());
    w.PressEscape();  // not before the button is up, on a first start
    EXPECT_FALSE(w.inMenu());
    w.Seconds(0.2f);
    EXPECT_TRUE(w.skip->activeSelf());
    EXPECT_FALSE(w.player->isPrepared());
    EXPECT_TRUE(story->c);
    // Pressing it leaves for the menus and remembers that the intro has been seen.
    w.skip->GetComponent<UiTouchable>()->onClick.Invoke();
    w.engine.RunFrames(1);
    EXPECT_EQ(w.menuLoads, 1);
    EXPECT_EQ(w.marked, 1);
    EXPECT_TRUE(StoryManager::introSeen);
}

TEST(StoryManager, TheMenusLoadSeventyThreeSecondsAfterPlaybackStartedOrAtTheEndOfAShorterStory) {
    struct Case {
        float clip, prepare, menuAt;  // seconds from the scene's start
    };
    // A story longer than the limit is cut at 73 s of playback, whenever preparing ended; a shorter
    // one goes on at its end instead of starting over.
    for (const Case& c : {Case{100.0f, 5.0f, 78.0f}, Case{100.0f, 0.0f, 73.0f}, Case{20.0f, 0.0f, 20.0f}}) {
        IntroWorld w(c.clip, c.prepare);
        StoryManager* story = w.AddStoryManager();
        w.Seconds(c.prepare + 1.0f);
        EXPECT_FALSE(story->c) << c.clip;
        EXPECT_TRUE(w.player->isPlaying()) << c.clip;
        // A pause by the system is undone at the next frame.
        w.player->Pause();
        w.engine.RunFrames(1);
        EXPECT_TRUE(w.player->isPlaying()) << c.clip;
        w.Seconds(c.menuAt - c.prepare - 1.0f - 0.2f);
        EXPECT_FALSE(w.inMenu()) << c.clip;
        w.Seconds(0.3f);
        EXPECT_EQ(w.menuLoads, 1) << c.clip;
    }
}

TEST(StoryManager, AReturningPlayerMaySkipAtOnceAndABrokenStoryGoesStraightOn) {
    {
        IntroWorld w(30.0f, 0.0f, /*seen=*/true);
        w.AddStoryManager();
        w.engine.RunFrames(1);
        EXPECT_TRUE(w.skip->activeSelf());
        w.PressEscape();
        EXPECT_EQ(w.menuLoads, 1);
    }
    {
        IntroWorld w(30.0f, 0.0f);
        w.player->clipResource = "Video/no_such_clip";
        w.AddStoryManager();
        w.engine.RunFrames(3);
        EXPECT_EQ(w.menuLoads, 1);
        EXPECT_EQ(w.marked, 0);  // not seen: the next start shows it again
    }
}

TEST(mvctr, TheSkipButtonComesAfterFifteenSecondsOfPlaybackAndTheEndLeavesAtOnce) {
    IntroWorld w(20.0f, /*prepareSeconds=*/3.0f);
    mvctr* m = w.AddMvctr();
    w.Seconds(15.5f);  // 12.5 s of playback
    EXPECT_FALSE(w.skip->activeSelf());
    EXPECT_NEAR(m->tCurrentTime, 12.5f, 0.1f);
    w.Seconds(3.0f);
    EXPECT_TRUE(w.skip->activeSelf());
    EXPECT_FALSE(w.inMenu());
    w.Seconds(4.4f);  // 19.9 s of playback
    EXPECT_FALSE(w.inMenu());
    w.Seconds(0.3f);  // the end event
    EXPECT_EQ(w.menuLoads, 1);
}

TEST(mvctr, SkipPausesTheVideoThenLeaves) {
    IntroWorld w(60.0f, 0.0f);
    mvctr* m = w.AddMvctr();
    w.Seconds(16.0f);
    ASSERT_TRUE(w.skip->activeSelf());
    VideoPlayer* player = w.player;
    m->Skip();
    EXPECT_FALSE(player->isPlaying());
    w.engine.RunFrames(1);
    EXPECT_EQ(w.menuLoads, 1);
}

// The shipped intro scene: its skip button answers a tap through the UI camera, for a returning player
// at once.
TEST(IntroSceneTemplate, ATapOnTheSkipButtonLeavesForTheMenus) {
    RegisterComponentTypes();
    Templates::Clear();
    Templates::LoadAll();
    Engine engine;
    Scenes::RegisterAll(engine);
    int menuLoads = 0;
    engine.RegisterScene(Scenes::kMenu, [&menuLoads] { ++menuLoads; });
    StoryManager::introSeen = true;
    ASSERT_TRUE(engine.LoadSceneNow(Scenes::kIntro));
    engine.RunFrames(3);
    StoryManager* story = StoryManager::Instance;
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(story->skipOffered());
    EXPECT_TRUE(story->videoPlayer->isPlaying());
    Camera* cam = story->gameObject()->Find("UICamera")->GetComponent<Camera>();
    const glm::vec3 screen = cam->WorldToScreenPoint(story->btnSkip->transform()->position());
    engine.input().InjectPointer(1, PointerPhase::Down, glm::vec2(screen));
    engine.RunFrames(1);
    engine.input().InjectPointer(1, PointerPhase::Up, glm::vec2(screen));
    engine.RunFrames(2);
    EXPECT_EQ(menuLoads, 1);
    StoryManager::introSeen = false;
}

}  // namespace
}  // namespace hl
