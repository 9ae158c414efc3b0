/*
 * Checks the two looping scale effects, BreathingEffect and JellyEffect, through the scale of
 * their object and the id of their tween. Make returns the effect on an inactive object; a test
 * sets the fields, and activating the object then starts the tween. Deactivating it must remove
 * the tween and put OriScale back. Whether breathing plays at all also hangs on two shared values,
 * GlobalConst::FirstIn and the setting in PlayerData, which SetUp puts in the state that lets it
 * play.
 */
#include "streaming/BreathingEffect.h"
#include "streaming/JellyEffect.h"

#include "frontend/GlobalConst.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "progress/PlayerData.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

using Mode = BreathingEffect::Direction;

class ScaleEffectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = false;
        // PlayerData is shared between tests and one below switches this off, so each test sets it
        // anew.
        PlayerData::Instance().SetPlayBreathingEffectState(true);
    }
    void TearDown() override { GlobalConst::ResetForTests(); }

    // An inactive object carrying T, so the test sets its fields before it is enabled.
    template <typename T>
    T* Make(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go->AddComponent<T>();
    }
    Engine engine_;
};

TEST_F(ScaleEffectTest, BreathingSwellsAlongItsDirectionModeYGrowsUniformly) {
    struct Case {
        Mode mode;
        glm::vec3 target;
    };
    // Strenth 0.5 is added to OriScale (1, 2, 1) on the axes that move. Mode Y differs: all three
    // axes go to the y target, 2 + 0.5 = 2.5, so x and z grow by 1.5.
    const Case cases[] = {
        {Mode::X, {1.5f, 2.0f, 1.0f}},
        {Mode::Y, {2.5f, 2.5f, 2.5f}},
        {Mode::XY, {1.5f, 2.5f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // The tween id is built from the object's name and these objects are not destroyed, so
        // each mode gets a name of its own.
        BreathingEffect* fx = Make<BreathingEffect>(("Window" + std::to_string(static_cast<int>(c.mode))).c_str());
        fx->OriScale = {1.0f, 2.0f, 1.0f};
        fx->Strenth = 0.5f;
        fx->direction = c.mode;
        fx->isLooped = false;
        fx->Duration = 0.5f;
        // Deliberately far from OriScale, so that the check after activation can pass only if the
        // effect sets the scale itself.
        fx->transform()->SetLocalScale(glm::vec3(7.0f));
        fx->gameObject()->SetActive(true);
        EXPECT_EQ(fx->transform()->localScale(), fx->OriScale);  // starts from the resting scale
        EXPECT_TRUE(Tweens::IsTweening(fx->TweenId()));
        engine_.RunFrames(15);
        const glm::vec3 mid = fx->transform()->localScale();
        for (int axis = 0; axis < 3; ++axis) {
            // Part of the way there on every axis that moves, and still on the ones that do not.
            if (c.target[axis] == fx->OriScale[axis]) EXPECT_FLOAT_EQ(mid[axis], fx->OriScale[axis]) << axis;
            else EXPECT_GT(mid[axis], fx->OriScale[axis]) << axis;
        }
        // These frames have to carry the tween past Duration; as it is not looped, it then rests
        // on its target.
        engine_.RunFrames(30);
        const glm::vec3 s = fx->transform()->localScale();
        EXPECT_NEAR(s.x, c.target.x, 1e-4f);
        EXPECT_NEAR(s.y, c.target.y, 1e-4f);
        EXPECT_NEAR(s.z, c.target.z, 1e-4f);
        fx->gameObject()->SetActive(false);
        EXPECT_EQ(fx->transform()->localScale(), fx->OriScale);
        EXPECT_FALSE(Tweens::IsTweening(fx->TweenId()));
    }
}

TEST_F(ScaleEffectTest, BreathingStaysStillOnTheFirstEntryOrWithTheHostSettingOff) {
    struct Case {
        const char* name;
        bool firstIn;
        bool settingOn;
        bool plays;
    };
    const Case cases[] = {
        {"first entry", true, true, false},
        {"setting off", false, false, false},
        {"both against", true, false, false},
        {"later entry, setting on", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalConst::FirstIn = c.firstIn;
        PlayerData::Instance().SetPlayBreathingEffectState(c.settingOn);
        BreathingEffect* fx = Make<BreathingEffect>("Sign");
        fx->gameObject()->SetActive(true);
        EXPECT_EQ(Tweens::IsTweening("BreathingEffectSign"), c.plays);
        engine_.RunFrames(20);
        // Compares with the effect's default OriScale, since the test sets no fields.
        EXPECT_EQ(fx->transform()->localScale() != fx->OriScale, c.plays);
        // Every row uses the name "Sign" and so the same tween id; the object must be gone before
        // the next row asks about it.
        GameObject::DestroyImmediate(fx->gameObject());
    }
}

TEST_F(ScaleEffectTest, JellyWobblesAroundItsScaleStopsCleanAndRestartsOnRefresh) {
    JellyEffect* fx = Make<JellyEffect>("Title");
    fx->OriScale = {2.0f, 2.0f, 1.0f};
    fx->Strenth = 0.3f;
    fx->gameObject()->SetActive(true);
    EXPECT_EQ(fx->TweenId(), "JellyEffectTitle");
    EXPECT_TRUE(Tweens::IsTweening("JellyEffectTitle"));
    bool wobbled = false;
    for (int i = 0; i < 90; ++i) {
        engine_.RunFrames(1);
        const glm::vec3 s = fx->transform()->localScale();
        // Gathered over all 90 frames, because a wobble may pass through its resting scale in any
        // single one.
        wobbled = wobbled || s != fx->OriScale;
        for (int axis = 0; axis < 3; ++axis) {
            // Strenth bounds the swing both ways: x and y stay within 1.7 to 2.3 and z within 0.7
            // to 1.3, plus a little for rounding.
            EXPECT_LE(std::abs(s[axis] - fx->OriScale[axis]), 0.3f + 1e-4f);
        }
    }
    EXPECT_TRUE(wobbled);
    EXPECT_TRUE(Tweens::IsTweening("JellyEffectTitle"));  // loops for ever

    fx->Strenth = 0.05f;
    // Refresh brings the new Strenth into a running wobble. One frame clears the flag and restarts
    // the tween; from then on x must keep within 1.95 to 2.05, where 2.3 was allowed before.
    fx->Refresh = true;
    engine_.RunFrames(1);
    EXPECT_FALSE(fx->Refresh);
    EXPECT_TRUE(Tweens::IsTweening("JellyEffectTitle"));
    for (int i = 0; i < 30; ++i) {
        engine_.RunFrames(1);
        EXPECT_LE(std::abs(fx->transform()->localScale().x - 2.0f), 0.05f + 1e-4f);
    }

    fx->gameObject()->SetActive(false);
    // Exact equality: the scale is set back, not left wherever the wobble was stopped.
    EXPECT_EQ(fx->transform()->localScale(), fx->OriScale);
    EXPECT_FALSE(Tweens::IsTweening("JellyEffectTitle"));
}

}  // namespace
}  // namespace hl
