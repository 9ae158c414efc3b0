/*
 * Checks how cameras map between world and screen, which camera counts as main, how camera fields
 * load, and that the UI canvas agrees with a camera set up for it. Screen points are pixels from
 * the top left with y running down, and z is the distance along the view direction. The screen
 * size is static on Camera, not part of one camera or engine, so tests that map points set it
 * first. Scenes are built inside a live Engine, and the loops over camera poses make a new one per
 * pose.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/UiCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hl {
namespace {

// A 16:9 screen whose centre is (640, 360), the source of the centre values below.
constexpr glm::ivec2 kScreen{1280, 720};

// Fills in the settings of both projections; the ortho flag decides which one applies.
Camera* MakeCamera(glm::vec3 pos, glm::vec3 euler = glm::vec3(0.0f), bool ortho = false) {
    GameObject* go = GameObject::Create("Cam");
    go->transform()->SetPosition(pos);
    go->transform()->SetEulerAngles(euler);
    Camera* cam = go->AddComponent<Camera>();
    cam->fieldOfView = 15.0f;
    cam->orthographic = ortho;
    cam->orthographicSize = 10.0f;
    return cam;
}

struct CameraCase {
    // Free text for failure messages. It does not become a gtest name, so spaces are fine.
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    bool ortho;
};

const CameraCase kCameras[] = {
    {"game camera", {0, 0, -60}, {0, 0, 0}, false},
    {"moved along the road", {37.5f, 4, -60}, {0, 0, 0}, false},
    {"turned to look along +x", {0, 0, 0}, {0, 90, 0}, false},
    {"tilted down", {0, 20, -60}, {15, 0, 0}, false},
    {"orthographic", {3, -2, -10}, {0, 0, 0}, true},
};

TEST(CameraTest, LookAtCentreMapsToScreenCentre) {
    Camera::SetScreenSize(kScreen);
    for (const CameraCase& c : kCameras) {
        Engine engine;
        Camera* cam = MakeCamera(c.position, c.euler, c.ortho);
        // A point straight ahead must land on the screen's centre whatever the pose or projection,
        // and its z must come back as the 42 units travelled, not as a normalized depth.
        glm::vec3 target = c.position + cam->transform()->forward() * 42.0f;
        glm::vec3 s = cam->WorldToScreenPoint(target);
        EXPECT_NEAR(s.x, 640.0f, 1e-2f) << c.name;
        EXPECT_NEAR(s.y, 360.0f, 1e-2f) << c.name;
        EXPECT_NEAR(s.z, 42.0f, 1e-3f) << c.name;
    }
}

TEST(CameraTest, ScreenToWorldInvertsWorldToScreen) {
    Camera::SetScreenSize(kScreen);
    // Pixel x, pixel y and depth: centre, corners and an odd spot, near and far. The depth stays
    // above zero because in perspective every pixel at depth 0 is the camera's own position.
    const glm::vec3 points[] = {
        {0, 0, 60}, {0, 720, 60}, {1280, 0, 5}, {100.5f, 613.25f, 250}, {640, 360, 0.5f}};
    for (const CameraCase& c : kCameras) {
        Engine engine;
        Camera* cam = MakeCamera(c.position, c.euler, c.ortho);
        for (const glm::vec3& p : points) {
            glm::vec3 world = cam->ScreenToWorldPoint(p);
            glm::vec3 back = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, p.x, 1e-2f) << c.name;
            EXPECT_NEAR(back.y, p.y, 1e-2f) << c.name;
            EXPECT_NEAR(back.z, p.z, 1e-3f) << c.name;
        }
    }
}

TEST(CameraTest, ScreenAxesRunRightAndDown) {
    Camera::SetScreenSize(kScreen);
    Engine engine;
    Camera* cam = MakeCamera({0, 0, -60});
    glm::vec3 s = cam->WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(s.x, 640.0f);  // world right is screen right
    EXPECT_LT(s.y, 360.0f);  // world up is screen up, i.e. a smaller pixel row
    // Farther points of the same offset sit closer to the centre.
    glm::vec3 far = cam->WorldToScreenPoint({1, 1, 60});
    // Depth doubles from 60 to 120, so the offset from the centre halves: about 45.6 pixels
    // against 22.8.
    EXPECT_LT(far.x, s.x);
}

TEST(CameraTest, FieldOfView15ShowsAbout15Point8UnitsAt60) {
    Camera::SetScreenSize(kScreen);
    Engine engine;
    Camera* cam = MakeCamera({0, 0, -60});
    // Row 0 is the top edge, so top - bottom is positive. The field of view is the vertical angle:
    // 2 * 60 * tan(7.5 degrees) = 15.80 units.
    float top = cam->ScreenToWorldPoint({640, 0, 60}).y;
    float bottom = cam->ScreenToWorldPoint({640, 720, 60}).y;
    EXPECT_NEAR(top - bottom, 15.80f, 0.01f);
    // The inverse of the visible height: 720 pixels over 15.80 units is about 45.6 pixels per
    // unit.
    EXPECT_NEAR(cam->PixelsPerUnitAt(60.0f), 720.0f / 15.80f, 0.1f);
    // The width follows the output's aspect.
    float left = cam->ScreenToWorldPoint({0, 360, 60}).x;
    float right = cam->ScreenToWorldPoint({1280, 360, 60}).x;
    EXPECT_NEAR(right - left, 15.80f * 16.0f / 9.0f, 0.02f);
}

TEST(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    Engine engine;
    Camera* other = MakeCamera({0, 0, -10});
    // An enabled camera without the tag is not used as a fallback, so callers can get null even
    // when a camera exists.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* game = MakeCamera({0, 0, -60});
    // The tag is set after the camera was added, so main() has to follow the current tag and not
    // one noted at creation.
    game->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), game);
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    game->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    // Deactivating the object removes its camera from the list just as disabling the component
    // does.
    other->gameObject()->SetActive(false);
    EXPECT_TRUE(Camera::allCameras().empty());
    game->SetEnabled(true);
    EXPECT_EQ(Camera::main(), game);
}

TEST(CameraTest, NoCameraOutlivesItsEngine) {
    {
        Engine engine;
        MakeCamera({0, 0, -60})->gameObject()->tag = "MainCamera";
        // Makes sure there was a main camera, since the null check after the scope would otherwise
        // pass without showing anything.
        ASSERT_NE(Camera::main(), nullptr);
    }
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST(CameraTest, LoadReadsFieldsAndRejectsBadValues) {
    Engine engine;
    GameObject* go = GameObject::Create("Cam");
    Camera* cam = go->AddComponent<Camera>();
    auto json = Fields::Json::parse(R"({"orthographic": true, "orthographicSize": 240, "depth": 2,
        "cullingMask": [5, 9], "clearFlags": "Nothing", "backgroundColor": "#ff000080"})");
    cam->Load(Fields(json, "test", go, go));
    EXPECT_TRUE(cam->orthographic);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 240.0f);
    EXPECT_FLOAT_EQ(cam->depth, 2.0f);
    // The list of layer numbers becomes one bit per layer: 5 and 9 give 32 + 512 = 544.
    EXPECT_EQ(cam->cullingMask, (1u << 5) | (1u << 9));
    EXPECT_TRUE(cam->SeesLayer(9));
    EXPECT_FALSE(cam->SeesLayer(0));
    EXPECT_EQ(cam->clearFlags, Camera::ClearFlags::Nothing);
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(cam->backgroundColor.a, 128.0f / 255.0f, 1e-3f);

    Log::Capture log;
    auto bad = Fields::Json::parse(R"({"clearFlags": "Skybox", "cullingMask": [40]})");
    cam->Load(Fields(bad, "Templates/Cam.json: Cam [Camera]", go, go));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Skybox"));
    // One error for the unknown clear flag and one for layer 40, which has no bit in a 32-bit
    // mask.
    EXPECT_EQ(log.Count(Log::Level::Error), 2);
    // A rejected value leaves the field as it was, here as set by the first Load.
    EXPECT_EQ(cam->clearFlags, Camera::ClearFlags::Nothing);
}

TEST(UiCanvasTest, KeepsHeightAndWidensToTheAspect) {
    struct Case {
        glm::ivec2 screen;
        glm::vec2 canvas;
    };
    // The canvas is always 480 high and its width is 480 * screen width / height: 1280x720 gives
    // 853.33 and 1024x768 gives 640.
    const Case cases[] = {
        {{1280, 720}, {853.333f, 480}},
        {{1920, 1080}, {853.333f, 480}},
        {{1024, 768}, {640, 480}},
        {{800, 480}, {800, 480}},
    };
    for (const Case& c : cases) {
        glm::vec2 size = UiCanvas::Size(c.screen);
        EXPECT_NEAR(size.x, c.canvas.x, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(size.y, c.canvas.y, 0.01f);
        // The window's corners are the canvas's corners; its centre is the origin.
        glm::vec2 topLeft = UiCanvas::ScreenToCanvas({0, 0}, c.screen);
        // The canvas has its origin in the centre with y up, so the window's top left is minus
        // half the width and plus 240.
        EXPECT_NEAR(topLeft.x, -c.canvas.x / 2, 0.01f);
        EXPECT_NEAR(topLeft.y, 240.0f, 0.01f);
        glm::vec2 centre = UiCanvas::ScreenToCanvas(glm::vec2(c.screen) / 2.0f, c.screen);
        EXPECT_NEAR(glm::length(centre), 0.0f, 1e-3f);
        glm::vec2 back = UiCanvas::CanvasToScreen(UiCanvas::ScreenToCanvas({123, 45}, c.screen), c.screen);
        EXPECT_NEAR(back.x, 123.0f, 1e-3f);
        EXPECT_NEAR(back.y, 45.0f, 1e-3f);
    }
}

TEST(UiCanvasTest, UiCameraAgreesWithTheCanvasMapping) {
    Camera::SetScreenSize(kScreen);
    Engine engine;
    Camera* ui = MakeCamera({0, 0, -100});
    // Replaces the 15-degree perspective from MakeCamera, which at this distance would show about
    // 26 units of height instead of 480.
    UiCanvas::Configure(*ui);
    const glm::vec2 canvasPoints[] = {{0, 0}, {-426.666f, 240}, {426.666f, -240}, {100, 37}};
    for (glm::vec2 p : canvasPoints) {
        // Canvas units are world units at z = 0. At 720 / 480 = 1.5 pixels per unit, (100, 37)
        // lands on (640 + 150, 360 - 55.5) = (790, 304.5) by either route.
        glm::vec3 s = ui->WorldToScreenPoint({p.x, p.y, 0});
        glm::vec2 expected = UiCanvas::CanvasToScreen(p, kScreen);
        EXPECT_NEAR(s.x, expected.x, 0.01f);
        EXPECT_NEAR(s.y, expected.y, 0.01f);
    }
}

}  // namespace
}  // namespace hl
