/*
 * Drives a VideoPlayer through engine frames against a small temporary clip and checks its state,
 * its clock and the events it sends. A request to prepare or play merely starts things; reading,
 * the prepare delay and playback move on as frames run, so the tests alternate between calls and
 * RunFrames. The frames here last a sixtieth of a second, which makes 90 of them 1500 ms.
 */
#include "platform/video/VideoPlayer.h"

#include "app/ComponentTypes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/TextMesh.h"
#include "platform/video/ClipAssets.h"

#include <gtest/gtest.h>

#include <vector>

namespace hl {
namespace {

class VideoPlayerTest : public ::testing::Test {
  protected:
    // Builds a player with a caption text and a listener that records events in order, but starts
    // nothing. The default of 0 leaves out the added prepare time.
    VideoPlayer* MakePlayer(float prepareSeconds = 0.0f) {
        RegisterComponentTypes();
        GameObject* go = GameObject::Create("Story");
        VideoPlayer* player = go->AddComponent<VideoPlayer>();
        player->clipResource = "Video/clip";
        player->prepareSeconds = prepareSeconds;
        player->caption = GameObject::Create("Caption")->AddComponent<TextMesh>();
        player->videoEvent.AddLambda(this, [this](VideoEvent e) { events_.push_back(e); });
        return player;
    }
    // Declared before the engine on purpose: members are built in order and destroyed in reverse,
    // so the resource root is in place before the engine starts and outlives it.
    test::ClipAssets assets_{4.0f};
    Engine engine_;
    std::vector<VideoEvent> events_;
};

TEST_F(VideoPlayerTest, PreparesPlaysPausesAndFinishesWithItsThreeEventsOnce) {
    VideoPlayer* player = MakePlayer(0.5f);
    engine_.RunFrames(1);
    EXPECT_FALSE(player->isPrepared());  // nothing happens before it is asked
    player->Prepare();
    engine_.RunFrames(20);
    EXPECT_FALSE(player->isPrepared());  // reading takes a frame, then half a second
    // 32 frames since Prepare: one for reading and 30 for the half second, with one to spare.
    engine_.RunFrames(12);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(events_, std::vector<VideoEvent>{VideoEvent::ReadyToPlay});
    EXPECT_EQ(player->GetCurrentTimeMs(), 0.0);

    player->Play();
    engine_.RunFrames(1);
    EXPECT_EQ(events_.back(), VideoEvent::FirstFrameReady);
    EXPECT_EQ(player->GetCurrentTimeMs(), 0.0);  // the first frame is the one at 0
    engine_.RunFrames(90);
    EXPECT_NEAR(player->GetCurrentTimeMs(), 1500.0, 1.0);
    EXPECT_EQ(player->currentCaption(), "城市陷落");
    EXPECT_EQ(player->caption->text, "城市陷落");
    EXPECT_GT(player->caption->color.a, 0.9f);

    player->Pause();
    engine_.RunFrames(60);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(player->GetCurrentTimeMs(), 1500.0, 1.0);
    player->Play();
    // The clock goes on from 1500 ms. The 1 ms tolerance is well below a frame of about 17 ms, so
    // a frame lost on resuming would show.
    engine_.RunFrames(60);
    EXPECT_NEAR(player->GetCurrentTimeMs(), 2500.0, 1.0);
    // The window in the background holds the story where it is, still "playing" for its controller.
    engine_.SetApplicationPaused(true);
    engine_.RunFrames(30);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->GetCurrentTimeMs(), 2500.0, 1.0);
    engine_.SetApplicationPaused(false);

    // 2500 ms plus 2000 ms would be 4500 ms; the clock must stop at the clip's length.
    engine_.RunFrames(120);  // past the clip's 4 s
    EXPECT_TRUE(player->finished());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(player->GetCurrentTimeMs(), 4000.0, 1e-6);
    EXPECT_EQ(player->currentCaption(), "");
    // Pausing and resuming must not have announced the first frame again.
    EXPECT_EQ(events_, (std::vector<VideoEvent>{VideoEvent::ReadyToPlay, VideoEvent::FirstFrameReady,
                                               VideoEvent::FinishedPlaying}));
    // Played again, it starts over.
    player->Play();
    engine_.RunFrames(2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_LT(player->GetCurrentTimeMs(), 100.0);
}

TEST_F(VideoPlayerTest, PlayBeforePreparedStartsAsSoonAsItIsReady) {
    VideoPlayer* player = MakePlayer();
    player->Play();
    engine_.RunFrames(3);
    EXPECT_TRUE(player->isPlaying());
    // Playing early does not skip the ready event, which still comes first.
    EXPECT_EQ(events_.front(), VideoEvent::ReadyToPlay);
}

// Covers a clip file that does not exist and one whose panels are all dropped for lack of art. It
// has its own suite name because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(VideoPlayerFailure, AClipThatCannotLoadFailsAndNeverPlays) {
    for (const char* resource : {"Video/no_such_clip", "Video/clip"}) {
        test::ClipAssets assets(4.0f, /*withArt=*/false);  // "Video/clip" names only missing art
        Engine engine;
        VideoPlayer* player = GameObject::Create("Story")->AddComponent<VideoPlayer>();
        player->clipResource = resource;
        int events = 0;
        player->videoEvent.AddLambda(player, [&events](VideoEvent) { ++events; });
        player->Play();
        engine.RunFrames(5);
        EXPECT_TRUE(player->failed()) << resource;
        EXPECT_FALSE(player->isPrepared()) << resource;
        EXPECT_FALSE(player->isPlaying()) << resource;
        // Failure sends no event, so a listener waiting for the finish would wait for ever; a
        // controller has to ask failed() as well.
        EXPECT_EQ(events, 0) << resource;
    }
}

}  // namespace
}  // namespace hl
