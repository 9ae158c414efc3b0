/*
 * Checks that a layer which merges its child shapes into one composed picture gives the same
 * pixels as drawing them singly, and that it composes only when this pays off. The fixture builds
 * the scene once per test. Tests render with the layer disabled for a reference and enabled for
 * the result, compare whole frames byte by byte, and read compositions() to see which path was
 * taken.
 */
#include "platform/render/SceneryLayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <vector>

namespace hl {
namespace {

// A camera over a 320 x 180 output, a two-piece backdrop at the back and a box in front of it.
class SceneryLayerTest : public ::testing::Test {
  protected:
    SceneryLayerTest() {
        GameObject* camObject = GameObject::Create("cam");
        camObject->transform()->SetPosition({0, 0, -10});
        cam = camObject->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 90.0f;
        cam->backgroundColor = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
        GameObject* backdrop = GameObject::Create("backdrop");
        // Keeps local coordinates, so the pieces' z values count from the camera at -10: 100 and
        // 50 become world depths 90 and 40, both behind the box at 0.
        backdrop->transform()->SetParent(camObject->transform(), false);
        layer = backdrop->AddComponent<SceneryLayer>();
        far = AddShape(backdrop, {0, 40, 100}, {320, 100}, {1, 0, 0, 1});
        // Half transparent, so a composed picture must also blend correctly with the blue
        // background.
        near = AddShape(backdrop, {-100, -40, 50}, {80, 60}, {0, 1, 0, 0.5f});
        front = AddShape(nullptr, {100, -40, 0}, {40, 40}, {1, 1, 1, 1});
    }

    ShapeRenderer* AddShape(GameObject* parent, glm::vec3 at, glm::vec2 size, glm::vec4 color) {
        GameObject* go = GameObject::Create("shape");
        if (parent) go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalPosition(at);
        auto* s = go->AddComponent<ShapeRenderer>();
        s->size = size;
        s->color = color;
        return s;
    }

    std::vector<uint8_t> Frame() {
        renderer.Render(display);
        std::vector<uint8_t> rgba;
        glm::ivec2 size;
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(display.ReadPixels(rgba, size));
        return rgba;
    }

    // Members are built in this order before the constructor body runs, so the Engine exists
    // before the first object is created and is destroyed after the display and renderer.
    Engine engine;
    Display display{DisplayConfig{.headless = true, .size = {320, 180}}};
    Renderer renderer;
    Camera* cam = nullptr;
    SceneryLayer* layer = nullptr;
    ShapeRenderer *far = nullptr, *near = nullptr, *front = nullptr;
};

TEST_F(SceneryLayerTest, ComposesOnceAndDrawsWhatThePiecesWouldHaveDrawn) {
    // The same scene drawn piece by piece, for comparison.
    layer->SetEnabled(false);
    const std::vector<uint8_t> direct = Frame();
    layer->SetEnabled(true);
    // Four unchanged frames must share a single composition.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Frame(), direct) << i;
    EXPECT_EQ(layer->compositions(), 1);

    // A piece that moves or changes colour is composed again.
    near->transform()->SetLocalPosition({-90, -40, 50});
    // Rendering between the two edits makes each count by itself: one composition so far, one for
    // the move and one for the colour give 3.
    Frame();
    near->color = glm::vec4(0, 1, 1, 0.5f);
    const std::vector<uint8_t> changed = Frame();
    EXPECT_EQ(layer->compositions(), 3);
    layer->SetEnabled(false);
    EXPECT_EQ(Frame(), changed);
}

TEST_F(SceneryLayerTest, PiecesThatKeepChangingAreDrawnOneByOne) {
    for (int i = 0; i < 20; ++i) {
        // A new position every frame, x from -100 to -81. Composing each time would give 20
        // compositions; the layer has to give up after a few.
        near->transform()->SetLocalPosition({-100.0f + static_cast<float>(i), -40, 50});
        Frame();
    }
    EXPECT_LE(layer->compositions(), 4);
    // Still drawn where it is.
    layer->SetEnabled(false);
    const std::vector<uint8_t> direct = Frame();
    layer->SetEnabled(true);
    EXPECT_EQ(Frame(), direct);
}

TEST_F(SceneryLayerTest, NotAtTheBackItDrawsItsPiecesInPlace) {
    // Something farther than the backdrop is drawn first; the layer may not paint over it.
    AddShape(nullptr, {0, 0, 500}, {20, 20}, {1, 1, 0, 1});
    layer->SetEnabled(false);
    const std::vector<uint8_t> direct = Frame();
    layer->SetEnabled(true);
    EXPECT_EQ(Frame(), direct);
    // The yellow box at z = 500 lies behind the backdrop, so the layer must never take the
    // composed path here.
    EXPECT_EQ(layer->compositions(), 0);
}

}  // namespace
}  // namespace hl
