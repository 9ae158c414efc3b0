#include "platform/render/ProgressBarNoMask.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/render/FigureComponents.h"
#include "platform/render/RenderComponents.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace hl {
namespace {

constexpr float kNoMaskDt = 1.0f / 60.0f;

// A boss bar as the templates build it: a frame, a trail and a fill anchored at their left ends.
ProgressBarNoMask* MakeBar() {
    RegisterRenderComponents();
    if (!Templates::Has("BarTest_Bar")) {
        EXPECT_TRUE(Templates::AddFromText("Templates/BarTest.json", R"({
          "BarTest_Bar": {
            "name": "BloodProgress", "layer": 5,
            "components": [{"type": "ProgressBarNoMask", "fill": "Fill", "trail": "Trail",
                            "trailDelay": 0.25, "trailSpeed": 1.0}],
            "children": [
              {"name": "Frame", "layer": 5,
               "components": [{"type": "ShapeRenderer", "size": [124, 14], "pivot": [0, 0.5]}]},
              {"name": "Trail", "layer": 5,
               "components": [{"type": "ShapeRenderer", "size": [120, 8], "pivot": [0, 0.5]}]},
              {"name": "Fill", "layer": 5,
               "components": [{"type": "ShapeRenderer", "size": [120, 8], "pivot": [0, 0.5]}]}
            ]
          }
        })"));
    }
    GameObject* go = Templates::Instantiate("BarTest_Bar");
    return go ? go->GetComponent<ProgressBarNoMask>() : nullptr;
}

TEST(ProgressBarNoMask, TheFillStretchesToTheProgressAndTheTrailDrainsAfterIt) {
    Engine engine;
    ProgressBarNoMask* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->fill, nullptr);
    ASSERT_NE(bar->trail, nullptr);
    EXPECT_FLOAT_EQ(bar->fill->transform()->localScale().x, 1.0f);
    struct Step {
        float set;    // progress given, or < -9 for none
        float wait;   // seconds run after it
        float fill;   // fill scale (0: hidden)
        float trail;  // trail scale
    };
    const Step steps[] = {
        {0.6f, 0.2f, 0.6f, 1.0f},     // a hit: the trail holds for its delay...
        {-10.0f, 0.25f, 0.6f, 0.8f},  // ...then drains at 1 per second (0.2 s of its 0.45 s)
        {-10.0f, 0.5f, 0.6f, 0.6f},   // and stops at the fill
        {1.5f, 0.0f, 1.0f, 1.0f},     // a refill takes the trail along at once; above 1 is full
        {-0.5f, 0.0f, 0.0f, 1.0f},    // below 0 is empty: the fill is hidden
        {0.25f, 0.0f, 0.25f, 1.0f},   // and shown again
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "set " << s.set << " wait " << s.wait);
        if (s.set > -9.0f) bar->SetProgress(s.set);
        engine.RunFrames(static_cast<int>(s.wait / kNoMaskDt + 0.5f), kNoMaskDt);
        EXPECT_EQ(bar->fill->activeSelf(), s.fill > 0.0f);
        if (s.fill > 0.0f) {
            EXPECT_NEAR(bar->fill->transform()->localScale().x, s.fill, 1e-4f);
        }
        EXPECT_NEAR(bar->trail->transform()->localScale().x, s.trail, 0.02f);
        EXPECT_FLOAT_EQ(bar->progress(), std::clamp(s.fill, 0.0f, 1.0f));
    }
    // Hidden and shown again (a boss's next life), the bar starts settled.
    bar->gameObject()->SetActive(false);
    bar->gameObject()->SetActive(true);
    EXPECT_NEAR(bar->trail->transform()->localScale().x, 0.25f, 1e-4f);
}

TEST(ProgressBarNoMask, KeepWithinMovesTheBarTheLeastToFitAndCentresOneTooWide) {
    Engine engine;
    ProgressBarNoMask* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    // The art spans x 0..124 and y -7..7 from the bar's position, full or drained.
    struct Case {
        const char* name;
        glm::vec2 at;
        float progress;
        glm::vec2 lo, hi;
        glm::vec2 expected;
    };
    const Case cases[] = {
        {"inside", {0, 0}, 1.0f, {-200, -100}, {200, 100}, {0, 0}},
        {"off the right", {150, 0}, 1.0f, {-200, -100}, {200, 100}, {76, 0}},
        {"off the left and the top", {-250, 95}, 1.0f, {-200, -100}, {200, 100}, {-200, 93}},
        {"drained, off the right", {150, 0}, 0.1f, {-200, -100}, {200, 100}, {76, 0}},
        {"empty, off the right", {150, 0}, 0.0f, {-200, -100}, {200, 100}, {76, 0}},
        {"wider than the room", {300, 0}, 1.0f, {-50, -100}, {50, 100}, {-62, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->SetProgress(c.progress);
        bar->transform()->SetPosition(glm::vec3(c.at, 0.0f));
        bar->KeepWithin(c.lo, c.hi);
        const glm::vec3 at = bar->transform()->position();
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        // Measuring leaves the fill as long as the progress.
        if (c.progress > 0.0f) {
            EXPECT_FLOAT_EQ(bar->fill->transform()->localScale().x, c.progress);
        }
        EXPECT_EQ(bar->fill->activeSelf(), c.progress > 0.0f);
    }
}

}  // namespace
}  // namespace hl
