/*
 * Drives a follow camera with fixed time steps and checks where it comes to rest, how it gets
 * there, and how shaking and zooming act on it. The goal is the hero's x plus a look-ahead of 0.8
 * in the facing direction, held 16 units inside the road limits. The camera closes in on that goal
 * a share at a time, so position tests call Settle before they compare. Zoom runs as a one-second
 * tween whose value is handed to both the game and the guide camera. The hero, its facing and the
 * shake option are global state that the tests must put back.
 */
#include "core/CameraFollow.h"

#include "core/HeroLocator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "progress/GameOptions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hl {
namespace {

class CameraFollowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hero_ = GameObject::Create("Hero");
        HeroLocator::Set(hero_->transform());
        HeroLocator::SetFacesRight(true);
        GameObject* guide = GameObject::Create("GuideCamera");
        guide_ = guide->AddComponent<Camera>();
        GameObject* cam = GameObject::Create("GameCamera");
        cam->transform()->SetPosition(glm::vec3(0.0f, 4.6f, -60.0f));
        camera_ = cam->AddComponent<Camera>();
        camera_->fieldOfView = 15.0f;
        follow_ = cam->AddComponent<CameraFollow>();
        // This road is 16 long, shorter than the 32 units the two margins need, so tests that want
        // the camera to follow freely widen xMax first.
        follow_->xMin = -19.0f;
        follow_->xMax = -3.0f;
    }
    // The hero's registration and facing are global and would otherwise carry over to the next
    // test.
    void TearDown() override {
        HeroLocator::Clear(hero_->transform());
        HeroLocator::SetFacesRight(true);
    }
    float CameraX() const { return follow_->transform()->position().x; }
    // Long enough for the follow to settle (each 0.02 s step closes 12% of the gap).
    void Settle() { engine_.RunFrames(300, 0.02f); }

    Engine engine_;
    GameObject* hero_ = nullptr;
    Camera* guide_ = nullptr;
    Camera* camera_ = nullptr;
    CameraFollow* follow_ = nullptr;
};

TEST_F(CameraFollowTest, TheViewStopsSixteenUnitsInsideEachLimit) {
    struct Case {
        float heroX, xMin, xMax, cameraX;
    };
    const Case cases[] = {
        {1000.0f, -19.0f, 100.0f, 84.0f},   // right limit: xMax - 16, while the hero walks on
        {-1000.0f, -19.0f, 100.0f, -3.0f},  // left limit: xMin + 16
        {30.0f, -19.0f, 100.0f, 30.8f},     // free: hero plus the look-ahead
        {30.0f, -19.0f, -3.0f, -19.0f},     // a road shorter than the view: the right limit wins
    };
    // The camera is not put back between cases, so each one starts where the last settled, and
    // Settle has to cover moves such as 84 to -3.
    for (const Case& c : cases) {
        hero_->transform()->SetPosition(glm::vec3(c.heroX, 0.0f, 0.0f));
        follow_->xMin = c.xMin;
        follow_->xMax = c.xMax;
        Settle();
        EXPECT_NEAR(CameraX(), c.cameraX, 1e-3f) << c.heroX << " in " << c.xMin << ".." << c.xMax;
        EXPECT_FLOAT_EQ(follow_->transform()->position().y, 4.6f);
        EXPECT_FLOAT_EQ(follow_->transform()->position().z, -60.0f);
    }
}

// The right stop moves to -3 + 40 - 16 = 21. The left one then becomes -19 + 30 + 16 = 27, past
// the right one, yet it holds because the hero is far to the left: the right limit wins on a short
// road only when the hero is beyond it.
TEST_F(CameraFollowTest, AddingToTheLimitsMovesTheView) {
    hero_->transform()->SetPosition(glm::vec3(1000.0f, 0.0f, 0.0f));
    follow_->AddxMax(40.0f);  // a road group of 40 laid ahead
    Settle();
    EXPECT_NEAR(CameraX(), 21.0f, 1e-3f);
    hero_->transform()->SetPosition(glm::vec3(-1000.0f, 0.0f, 0.0f));
    follow_->AddxMin(30.0f);
    Settle();
    EXPECT_NEAR(CameraX(), 27.0f, 1e-3f);
}

TEST_F(CameraFollowTest, TurningShiftsTheViewSmoothly) {
    follow_->xMax = 1000.0f;
    hero_->transform()->SetPosition(glm::vec3(50.0f, 0.0f, 0.0f));
    Settle();
    EXPECT_NEAR(CameraX(), 50.8f, 1e-3f);
    HeroLocator::SetFacesRight(false);
    // Read after the turn but before a frame, so the first step measured is the largest: 12% of
    // the 1.6 between 50.8 and 49.2, which is 0.192. Steps must not be negative either, so the
    // view may not swing back.
    float before = CameraX();
    for (int i = 0; i < 300; ++i) {
        engine_.Frame(0.02f);
        const float step = before - CameraX();
        EXPECT_GE(step, 0.0f);
        EXPECT_LE(step, 1.6f * 0.12f + 1e-4f);  // never a jump
        before = CameraX();
    }
    EXPECT_NEAR(CameraX(), 49.2f, 1e-3f);
}

TEST_F(CameraFollowTest, ASecondShakeIsIgnored) {
    follow_->xMax = 1000.0f;
    hero_->transform()->SetPosition(glm::vec3(20.0f, 0.0f, 0.0f));
    Settle();
    follow_->Shake(0.5f, 0.5f);
    EXPECT_TRUE(follow_->isShaking());
    engine_.RunFrames(3, 0.02f);
    follow_->Shake(3.0f, 10.0f);  // ignored: keeps the first one's offset and time
    // Three frames of 0.02 s leave 0.44 of the first shake; had the second call taken over, the
    // time would not match.
    EXPECT_NEAR(follow_->shakeTime, 0.5f - 3 * 0.02f, 1e-5f);
    bool moved = false;
    // The remaining 0.44 s needs about 22 frames; the cap of 30 keeps a shake that never ends from
    // hanging the test.
    for (int i = 0; i < 30 && follow_->isShaking(); ++i) {
        EXPECT_LE(std::fabs(follow_->shakeDelta.x), 0.5f);
        EXPECT_LE(std::fabs(follow_->shakeDelta.y), 0.5f);
        EXPECT_EQ(follow_->shakeDelta.z, 0.0f);
        // Gathered over all frames, since a single offset could happen to be zero.
        moved = moved || follow_->shakeDelta != glm::vec3(0.0f);
        engine_.Frame(0.02f);
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(follow_->isShaking());
    EXPECT_EQ(follow_->shakeDelta, glm::vec3(0.0f));
    EXPECT_EQ(follow_->shakeTime, 0.0f);
    engine_.RunFrames(2, 0.02f);
    // The shake leaves the follow where it was.
    EXPECT_NEAR(CameraX(), 20.8f, 1e-3f);
    EXPECT_FLOAT_EQ(follow_->transform()->position().y, 4.6f);
    // A new shake may start once the first is over.
    follow_->Shake(0.3f, 0.2f);
    EXPECT_TRUE(follow_->isShaking());
}

TEST_F(CameraFollowTest, WithTheShakeTurnedOffTheViewNeverMoves) {
    follow_->xMax = 1000.0f;
    hero_->transform()->SetPosition(glm::vec3(20.0f, 0.0f, 0.0f));
    Settle();
    // Puts the shared option back on every way out of the test, so later shake tests still see it
    // on.
    struct Restore {
        ~Restore() { GameOptions::Instance().screenShake = true; }
    } restore;
    GameOptions::Instance().screenShake = false;
    // Taken after settling, when the follow no longer changes the position, which is why the exact
    // comparison below can hold.
    const glm::vec3 before = follow_->transform()->position();
    follow_->Shake(0.5f, 0.5f);  // a bomb strike, an oil drum
    EXPECT_FALSE(follow_->isShaking());
    for (int i = 0; i < 30; ++i) {
        engine_.Frame(0.02f);
        EXPECT_EQ(follow_->shakeDelta, glm::vec3(0.0f));
        EXPECT_EQ(follow_->transform()->position(), before);
    }
}

// The second ChangeView replaces the first instead of queueing behind it. Frames of 0.125 s are
// exact in binary, so eight of them make exactly one second: after seven the view must still be
// short of 15, and on the eighth it must arrive.
TEST_F(CameraFollowTest, ZoomInThenOutEndsOneSecondAfterTheSecondCall) {
    engine_.Frame(0.125f);  // starts the follow: finds both cameras
    EXPECT_EQ(follow_->guideCamera, guide_);
    struct Case {
        int framesBetween;  // 0.125 s frames between ChangeView(14) and ChangeView(15)
    };
    for (const Case& c : {Case{0}, Case{4}}) {
        follow_->ChangeView(14.0f);
        engine_.RunFrames(c.framesBetween, 0.125f);
        if (c.framesBetween > 0) {
            EXPECT_LT(follow_->fieldOfView, 15.0f);
        }
        follow_->ChangeView(15.0f);
        engine_.RunFrames(7, 0.125f);
        // With no frames between the calls the view never left 15, so only the other case can be
        // seen on its way back.
        if (c.framesBetween > 0) {
            EXPECT_LT(camera_->fieldOfView, 15.0f);
        }
        engine_.Frame(0.125f);  // one second after the second call
        EXPECT_FLOAT_EQ(follow_->fieldOfView, 15.0f) << c.framesBetween;
        EXPECT_FLOAT_EQ(camera_->fieldOfView, 15.0f) << c.framesBetween;
        EXPECT_FLOAT_EQ(guide_->fieldOfView, 15.0f) << c.framesBetween;
        EXPECT_FALSE(Tweens::IsTweening(CameraFollow::kChangeViewId));
    }
}

// Checked halfway through the tween, so the cameras must get the value during the zoom and not
// just at its end.
TEST_F(CameraFollowTest, ZoomAppliesToBothCamerasOnEveryUpdate) {
    engine_.Frame(0.125f);
    follow_->ChangeView(14.0f);
    engine_.RunFrames(4, 0.125f);
    EXPECT_GT(follow_->fieldOfView, 14.0f);
    EXPECT_LT(follow_->fieldOfView, 15.0f);
    EXPECT_FLOAT_EQ(camera_->fieldOfView, follow_->fieldOfView);
    EXPECT_FLOAT_EQ(guide_->fieldOfView, follow_->fieldOfView);
}

// The guide camera is given by object name and resolved to the Camera on that child. The fixture's
// own GuideCamera exists as well, so the last check also shows that the name in the template
// decides.
TEST_F(CameraFollowTest, LoadsItsFieldsFromTheTemplate) {
    using Json = nlohmann::ordered_json;
    GameObject* root = GameObject::Create("Root");
    root->SetActive(false);
    GameObject* tutorial = GameObject::Create("Tutorial", root->transform());
    Camera* tutorialCamera = tutorial->AddComponent<Camera>();
    auto* loaded = root->AddComponent<CameraFollow>();
    loaded->Load(Fields(Json::parse(R"({"followSpeed": 3, "directionOffset": 1.5, "outsideOffset": 12,
                                         "xMin": -19, "xMax": -3, "guideCamera": "Tutorial"})"),
                        "test [CameraFollow]", root, root));
    EXPECT_FLOAT_EQ(loaded->followSpeed, 3.0f);
    EXPECT_FLOAT_EQ(loaded->directionOffset, 1.5f);
    EXPECT_FLOAT_EQ(loaded->outsideOffset, 12.0f);
    EXPECT_FLOAT_EQ(loaded->xMin, -19.0f);
    EXPECT_FLOAT_EQ(loaded->xMax, -3.0f);
    EXPECT_EQ(loaded->guideCamera, tutorialCamera);
}

TEST_F(CameraFollowTest, WithoutAHeroTheCameraHoldsStill) {
    HeroLocator::Clear(hero_->transform());
    follow_->xMax = 1000.0f;
    // 5 lies between the stops at -3 and 984, so the limits give the camera no reason to move
    // either.
    follow_->transform()->SetPosition(glm::vec3(5.0f, 4.6f, -60.0f));
    Settle();
    EXPECT_FLOAT_EQ(CameraX(), 5.0f);
    // A hero that registers later is followed.
    HeroLocator::Set(hero_->transform());
    hero_->transform()->SetPosition(glm::vec3(40.0f, 0.0f, 0.0f));
    Settle();
    EXPECT_NEAR(CameraX(), 40.8f, 1e-3f);
}

}  // namespace
}  // namespace hl
