/*
 * Checks the easing curves as pure functions of a time t: exact ends, clamping, known points along
 * the curves, symmetry and overshoot. The first test walks the whole enum and also takes each ease
 * through its name and back. The others pick single curves, and EasePeak samples a curve where
 * only its highest value matters. No engine or tween is needed, because Evaluate gets all it uses
 * as arguments.
 */
#include "platform/tween/EaseFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hl {
namespace {

TEST(EaseFunctions, EveryEaseMapsItsEndsExactlyAndClamps) {
    // The cast relies on the Ease values running from 0 to kEaseCount - 1 without gaps, so an ease
    // added within that range is covered here without a new case.
    for (int i = 0; i < kEaseCount; ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EaseFunctions::Name(ease)));
        EXPECT_EQ(EaseFunctions::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseFunctions::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseFunctions::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseFunctions::Evaluate(ease, 1.5f), 1.0f);
        // Just inside the ends the curves stay close to them (no jump at the last step).
        EXPECT_NEAR(EaseFunctions::Evaluate(ease, 0.999f), 1.0f, 0.05f);
        // For Linear itself the comparison below would hold even if Parse wrote nothing, so the
        // returned true is what counts there.
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(EaseFunctions::Parse(EaseFunctions::Name(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
    // Starts at a value other than Linear, so a failed parse that fell back to the first ease
    // would show.
    Ease untouched = Ease::OutBack;
    EXPECT_FALSE(EaseFunctions::Parse("OutWobble", untouched));
    EXPECT_EQ(untouched, Ease::OutBack);
}

TEST(EaseFunctions, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Points chosen to give simple results: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and
    // InBounce at 0.5 is 1 minus OutBounce there, 1 - 0.765625 = 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},   {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutCirc, 0.4f, 0.8f},        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseFunctions::Name(c.ease)));
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
    // Every in-out curve is symmetric about its middle.
    const Ease inOut[] = {Ease::InOutSine,  Ease::InOutQuad,  Ease::InOutCubic, Ease::InOutQuart,
                          Ease::InOutQuint, Ease::InOutExpo,  Ease::InOutCirc,  Ease::InOutElastic,
                          Ease::InOutBack,  Ease::InOutBounce};
    for (Ease e : inOut) {
        SCOPED_TRACE(std::string(EaseFunctions::Name(e)));
        EXPECT_NEAR(EaseFunctions::Evaluate(e, 0.5f), 0.5f, 1e-5f);
        // For InOutQuad this is 0.18 + 0.82.
        EXPECT_NEAR(EaseFunctions::Evaluate(e, 0.3f) + EaseFunctions::Evaluate(e, 0.7f), 1.0f, 1e-5f);
    }
}

// Returns the highest of 1001 evenly spaced samples, both ends included. As the curves end at 1, a
// result above 1 means real overshoot.
float EasePeak(Ease e, float overshoot) {
    float peak = 0.0f;
    for (int i = 0; i <= 1000; ++i)
        peak = std::max(peak, EaseFunctions::Evaluate(e, i / 1000.0f, overshoot));
    return peak;
}

TEST(EaseFunctions, OvershootShapesTheBackCurves) {
    EXPECT_NEAR(EasePeak(Ease::OutBack, kDefaultOvershoot), 1.1f, 0.01f);  // the usual ten per cent
    EXPECT_GT(EasePeak(Ease::OutBack, 3.0f), EasePeak(Ease::OutBack, kDefaultOvershoot));
    EXPECT_NEAR(EasePeak(Ease::InOutBack, kDefaultOvershoot), 1.1f, 0.01f);
    // Without overshoot the back curve is a plain cubic.
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease::OutBack, 0.3f, 0.0f),
                EaseFunctions::Evaluate(Ease::OutCubic, 0.3f), 1e-6f);
    // Only the time is clamped, not the result: these curves dip below 0 on their way, so a value
    // eased by them leaves its range.
    EXPECT_LT(EaseFunctions::Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_LT(EaseFunctions::Evaluate(Ease::InElastic, 0.8f), 0.0f);
    EXPECT_GT(EasePeak(Ease::OutElastic, kDefaultOvershoot), 1.0f);
}

}  // namespace
}  // namespace hl
