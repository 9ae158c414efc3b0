/*
 * Runs one tween box through its show and hide modes and checks both ends of each movement. The
 * fixture forces high quality, because below it the box jumps straight to the end state and there
 * is no movement to observe. Shows are read right after the call and again after 30 frames, hides
 * once on the way out and once after the end.
 */
#include "frontend/UIBoxTween.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySetting.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

using Show = UIBoxTween::_ShowTweenMode;
using Hide = UIBoxTween::_HideTweenMode;

class UIBoxTweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QualitySetting::Force(DeviceQualityLevel::High);
        box_ = GameObject::Create("Panel")->AddComponent<UIBoxTween>();
    }
    void TearDown() override { QualitySetting::Reset(); }
    Transform* t() { return box_->transform(); }

    Engine engine_;
    UIBoxTween* box_ = nullptr;
};

TEST_F(UIBoxTweenTest, EveryShowModeStartsWhereItComesFromAndEndsShown) {
    struct Case {
        Show mode;
        glm::vec3 startPos;
        glm::vec3 startScale;
    };
    // A start lies on the side the box comes from: LeftToRight begins at x -1000 and moves right.
    // The enlarging modes keep the position, and the single-axis ones start with z at zero as
    // well.
    const Case cases[] = {
        {Show::LeftToRight, {-1000, 0, 0}, {1, 1, 1}},  {Show::RightToLeft, {1000, 0, 0}, {1, 1, 1}},
        {Show::TopToBottom, {0, 1000, 0}, {1, 1, 1}},   {Show::BottomToTop, {0, -1000, 0}, {1, 1, 1}},
        {Show::Enlarge, {0, 0, 0}, {0, 0, 0}},          {Show::HorizontalEnlarge, {0, 0, 0}, {0, 1, 0}},
        {Show::VerticalEnlarge, {0, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        box_->ShowTweenMode = c.mode;
        box_->ShowUIBoxTween();
        // No frame has run yet, so the call itself must put the box at its start; otherwise it
        // would flash at its old place.
        EXPECT_EQ(t()->localPosition(), c.startPos) << int(c.mode);
        EXPECT_EQ(t()->localScale(), c.startScale) << int(c.mode);
        engine_.RunFrames(30);
        EXPECT_EQ(t()->localPosition(), box_->ShowPos) << int(c.mode);
        EXPECT_EQ(t()->localScale(), box_->ShowScale) << int(c.mode);
    }
}

TEST_F(UIBoxTweenTest, EveryHideModeLeavesTowardsItsSideAndDeactivatesAtTheEnd) {
    struct Case {
        Hide mode;
        glm::vec3 endPos;
        glm::vec3 endScale;
    };
    // Ends lie on the side the box moves towards, so LeftToRight ends at x +1000 here although the
    // show of that name starts at -1000.
    const Case cases[] = {
        {Hide::LeftToRight, {1000, 0, 0}, {1, 1, 1}},  {Hide::RightToLeft, {-1000, 0, 0}, {1, 1, 1}},
        {Hide::TopToBottom, {0, -1000, 0}, {1, 1, 1}}, {Hide::BottomToTop, {0, 1000, 0}, {1, 1, 1}},
        {Hide::Shrink, {0, 0, 0}, {0, 0, 0}},          {Hide::HorizontalShrink, {0, 0, 0}, {0, 1, 0}},
        {Hide::VerticalShrink, {0, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // The previous case left the box inactive and moved or shrunk, so it is put back by hand.
        box_->gameObject()->SetActive(true);
        t()->SetLocalPosition(box_->ShowPos);
        t()->SetLocalScale(box_->ShowScale);
        box_->HideTweenMode = c.mode;
        box_->HideUIBoxTween();
        // The tween has to last longer than these 12 frames and end within 32, so changing its
        // duration can break either check.
        engine_.RunFrames(12);
        EXPECT_TRUE(box_->gameObject()->activeSelf()) << int(c.mode);  // still on its way out
        engine_.RunFrames(20);
        EXPECT_FALSE(box_->gameObject()->activeSelf()) << int(c.mode);
        EXPECT_EQ(t()->localPosition(), c.endPos) << int(c.mode);
        EXPECT_EQ(t()->localScale(), c.endScale) << int(c.mode);
    }
}

// No frames are run, so each end state must be set within the call. The first half lowers only the
// quality and the second turns off only the tweens, which shows that either condition is enough.
TEST_F(UIBoxTweenTest, BelowHighQualityOrWithoutTweensTheEndStateIsImmediate) {
    QualitySetting::Force(DeviceQualityLevel::Middle);
    box_->ShowTweenMode = Show::RightToLeft;
    box_->ShowUIBoxTween();
    EXPECT_EQ(t()->localPosition(), box_->ShowPos);
    box_->HideTweenMode = Hide::Shrink;
    box_->HideUIBoxTween();
    EXPECT_FALSE(box_->gameObject()->activeSelf());
    EXPECT_EQ(t()->localScale(), glm::vec3(0.0f));

    QualitySetting::Force(DeviceQualityLevel::High);
    box_->TweenEnabled = false;
    box_->gameObject()->SetActive(true);
    box_->ShowUIBoxTween();
    // The shrink above left the scale at zero, so an immediate show must also restore the scale.
    EXPECT_EQ(t()->localScale(), box_->ShowScale);
    box_->HideUIBoxTween();
    EXPECT_FALSE(box_->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hl
