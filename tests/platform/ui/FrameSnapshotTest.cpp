#include "platform/render/FrameSnapshot.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/ui/UiSprite.h"

#include <SDL_render.h>
#include <gtest/gtest.h>

#include <vector>

namespace hl {
namespace {

// A dialog's blurred backdrop: the frame behind it, softened, lying exactly over the view.
TEST(FrameSnapshotTest, ABlurredCopyOfTheFrameIsTakenOnRequestAndDrawnOverTheView) {
    constexpr glm::ivec2 kOut{320, 180};
    Engine engine;
    Display display(DisplayConfig{.headless = true, .size = kOut});
    ASSERT_TRUE(display.ok());
    Renderer renderer;
    GameObject* camGo = GameObject::Create("UICamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = kOut.y / 2.0f;
    cam->backgroundColor = {0, 0, 0, 1};
    // The left half red, the right half blue.
    auto* left = GameObject::Create("Left")->AddComponent<ShapeRenderer>();
    left->transform()->SetPosition({-80, 0, 0});
    left->size = {160, 180};
    left->color = {1, 0, 0, 1};

    renderer.Render(display);
    EXPECT_EQ(display.context().blurredFrame(), nullptr);  // nothing asked for yet
    FrameSnapshot::Request();
    renderer.Render(display);
    SDL_Texture* copy = display.context().blurredFrame();
    ASSERT_NE(copy, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, kOut.x / 8);
    EXPECT_EQ(h, kOut.y / 8);

    // Drawn by a sprite over everything: red stays red far left, black far right, and the edge is soft.
    left->gameObject()->SetActive(false);
    auto* backdrop = GameObject::Create("Blur")->AddComponent<UiSprite>();
    backdrop->sprite = "no_such_art";
    backdrop->frameSnapshot = true;
    renderer.Render(display);
    std::vector<uint8_t> px;
    glm::ivec2 size;
    ASSERT_TRUE(display.ReadPixels(px, size));
    auto red = [&](int x) { return px[(static_cast<size_t>(90) * size.x + x) * 4]; };
    EXPECT_GT(red(10), 200);
    EXPECT_LT(red(310), 30);
    EXPECT_GT(red(160), 40);
    EXPECT_LT(red(160), 215);
}

}  // namespace
}  // namespace hl
