/*
 * Draws small scenes through the real renderer into a display without a window, then reads the
 * pixels back and compares a few of them with expected colours. A test needs an Engine, a Display
 * and a camera first, then its objects, then Draw, which returns the picture as a Frame. The
 * fixture supplies the cameras, the renderer and the folder of test art. Most positions are worked
 * out by hand for a camera with one unit per pixel, so changing the output size or a camera moves
 * the probes off their targets.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextCache.h"
#include "platform/render/TextMesh.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

namespace hl {
namespace {

// Its centre, (160, 90), is the reference for the pixel positions written out below.
constexpr glm::ivec2 kOut{320, 180};
const glm::vec4 kBackground{0.1f, 0.1f, 0.2f, 1.0f};

// A copy of the picture, so it stays valid for comparison after the display has drawn again.
struct Frame {
    std::vector<uint8_t> rgba;
    glm::ivec2 size{0};
    glm::ivec4 At(int x, int y) const {
        // Rows follow each other from the top, four bytes to a pixel: (10, 10) starts at (10 * 320
        // + 10) * 4 = 12840. There is no range check, so callers must stay inside the picture.
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * size.x + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    glm::ivec4 At(glm::vec3 screen) const {
        // Takes the result of WorldToScreenPoint: the fraction is dropped and depth is ignored.
        return At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
};

// Compares red, green and blue separately and leaves alpha out. The tolerance absorbs rounding and
// slight blending at edges.
bool Near(glm::ivec4 a, glm::ivec4 b, int tolerance = 12) {
    glm::ivec4 d = glm::abs(a - b);
    return d.r <= tolerance && d.g <= tolerance && d.b <= tolerance;
}

// kBackground in bytes: 0.1 * 255 = 25.5 rounds to 26, and 0.2 * 255 is 51.
const glm::ivec4 kBackgroundPx{26, 26, 51, 255};

class HeadlessRenderTest : public ::testing::Test {
  protected:
    // The art folder is shared static state, so TearDown clears it again to keep the test art from
    // leaking into other tests.
    void SetUp() override { SpriteCache::SetArtFolder(HL_TEST_FIXTURES "/render"); }
    void TearDown() override { SpriteCache::SetArtFolder({}); }

    // A perspective view from 60 units away. Its pixels do not match world units, so tests using
    // it find their probes with WorldToScreenPoint.
    Camera* GameCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({0, 0, -60});
        Camera* cam = go->AddComponent<Camera>();
        cam->fieldOfView = 15.0f;
        cam->backgroundColor = kBackground;
        return cam;
    }
    // One world unit is one pixel, origin at the screen centre.
    Camera* PixelCamera() {
        GameObject* go = GameObject::Create("Pixel Camera");
        go->transform()->SetPosition({0, 0, -10});
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographic = true;
        // The orthographic size is half the visible height: 90 gives 180 units over 180 pixels.
        // World y points up while rows count down, so (x, y) lands on pixel (160 + x, 90 - y).
        cam->orthographicSize = kOut.y / 2.0f;
        cam->backgroundColor = kBackground;
        return cam;
    }
    // Puts a component of the wanted type on a new object of its own, already in position, and
    // returns the component for the test to fill in.
    template <typename T>
    T* Add(glm::vec3 pos) {
        GameObject* go = GameObject::Create("Thing");
        go->transform()->SetPosition(pos);
        return go->AddComponent<T>();
    }
    Frame Draw(Display& display) {
        renderer.Render(display);
        Frame f;
        // EXPECT, because ASSERT can only be used in functions returning void. A failed read is
        // recorded, but the test carries on with whatever the frame holds.
        EXPECT_TRUE(display.ReadPixels(f.rgba, f.size));
        return f;
    }

    // Each test gets a new fixture and so a new renderer, but within a test that loops over cases
    // it serves one display after another.
    Renderer renderer;
};

TEST_F(HeadlessRenderTest, SceneOfShapeSpriteAndChineseTextIsDrawnAndSaved) {
    Engine engine;
    Display display(DisplayConfig{.headless = true, .size = kOut});
    ASSERT_TRUE(display.ok());
    EXPECT_TRUE(display.headless());
    EXPECT_EQ(display.outputSize(), kOut);
    Camera* cam = GameCamera();

    auto* shape = Add<ShapeRenderer>({-4, 0, 0});
    shape->size = {2, 2};
    shape->color = {1, 0, 0, 1};
    auto* sprite = Add<SpriteRenderer>({0, 0, 0});
    sprite->sprite = "halves";
    // A size of zero on one axis means that it is worked out from the art's proportions.
    sprite->size = {0, 2};  // the art is 2:1, so 4 units wide
    auto* label = Add<TextMesh>({4.5f, 0, 0});
    label->text = "测试";
    label->fontSize = 2.0f;

    Log::Capture log;
    Frame f = Draw(display);
    // Checked before the pixels, and with the first logged line in the message, because a load
    // error explains a wrong colour better than the colour does.
    EXPECT_FALSE(log.HasErrors()) << (log.Lines().empty() ? "" : log.Lines().front().text);

    EXPECT_TRUE(Near(f.At(10, 10), kBackgroundPx));
    EXPECT_TRUE(Near(f.At(cam->WorldToScreenPoint({-4, 0, 0})), {255, 0, 0, 255}));
    // The sprite spans x from -2 to 2, so -1 and 1 are the middles of its green and blue halves.
    EXPECT_TRUE(Near(f.At(cam->WorldToScreenPoint({-1, 0, 0})), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(f.At(cam->WorldToScreenPoint({1, 0, 0})), {0, 0, 255, 255}));
    // Just past the sprite's 4-unit width is background again.
    EXPECT_TRUE(Near(f.At(cam->WorldToScreenPoint({2.2f, 0, 0})), kBackgroundPx));

    // The text's box (2 units high, about 4 wide) holds pixels unlike the background.
    glm::vec3 lo = cam->WorldToScreenPoint({2.5f, 1, 0});
    // World y = 1 is higher on screen than y = -1, so lo is the top left corner and hi the bottom
    // right one, as the loops need.
    glm::vec3 hi = cam->WorldToScreenPoint({6.5f, -1, 0});
    int inked = 0;
    for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y) {
        for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x)
            inked += Near(f.At(x, y), kBackgroundPx) ? 0 : 1;
    }
    // Counts any ink instead of checking set pixels, as the glyph shapes depend on the font.
    EXPECT_GT(inked, 50);

    // A second frame of the same scene finds every raster and text image in the caches.
    const int rasters = display.sprites().rasterCount();
    const int texts = display.texts().renderCount();
    Draw(display);
    EXPECT_EQ(display.sprites().rasterCount(), rasters);
    EXPECT_EQ(display.texts().renderCount(), texts);

    // The process id keeps parallel runs apart. The folder is not created here, so SavePng has to
    // make it for the save to succeed.
    auto path =
        std::filesystem::temp_directory_path() / ("hl_render_" + std::to_string(::getpid())) / "shot.png";
    ASSERT_TRUE(display.SavePng(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, kOut.x);
    EXPECT_EQ(png->h, kOut.y);
    // The loaded image may use another pixel layout, so it is converted to bytes in the order red,
    // green, blue, alpha before being read.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    glm::vec3 redAt = cam->WorldToScreenPoint({-4, 0, 0});
    // Rows are stepped by pitch, not by width * 4, since SDL may pad them.
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + static_cast<int>(redAt.y) * rgba->pitch +
                       static_cast<int>(redAt.x) * 4;
    EXPECT_TRUE(Near({p[0], p[1], p[2], p[3]}, {255, 0, 0, 255}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    std::filesystem::remove_all(path.parent_path());
}

TEST_F(HeadlessRenderTest, SpritePivotAndFlipPlaceTheArt) {
    struct Case {
        const char* name;
        glm::vec2 pivot;
        bool flipX;
        glm::ivec2 greenAt, blueAt, emptyAt;  // pixels, with the object at the screen centre (160, 90)
    };
    // The art is 40 x 20 units here: green on its left half, blue on its right.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, false, {150, 90}, {170, 90}, {185, 90}},
        {"bottom-left pivot", {0, 0}, false, {170, 80}, {190, 80}, {150, 80}},
        {"bottom-left pivot, flipped", {0, 0}, true, {150, 80}, {130, 80}, {170, 80}},
        {"centred, flipped", {0.5f, 0.5f}, true, {170, 90}, {150, 90}, {160, 105}},
    };
    // Centred, the art covers x 140 to 180 and rows 80 to 100. With the pivot at its bottom left
    // it covers 160 to 200 and rows 70 to 90. Flipping mirrors it about the pivot, not about its
    // own middle, so it then covers 120 to 160 with green next to the pivot.
    for (const Case& c : cases) {
        // Each case starts with a new engine and display, because the empty probes need a picture
        // without the previous sprite: the unflipped bottom-left one would cover (170, 80).
        Engine engine;
        Display display(DisplayConfig{.headless = true, .size = kOut});
        PixelCamera();
        auto* s = Add<SpriteRenderer>({0, 0, 0});
        s->sprite = "halves";
        s->size = {40, 0};
        s->pivot = c.pivot;
        s->flipX = c.flipX;
        Frame f = Draw(display);
        EXPECT_TRUE(Near(f.At(c.greenAt.x, c.greenAt.y), {0, 255, 0, 255})) << c.name;
        EXPECT_TRUE(Near(f.At(c.blueAt.x, c.blueAt.y), {0, 0, 255, 255})) << c.name;
        EXPECT_TRUE(Near(f.At(c.emptyAt.x, c.emptyAt.y), kBackgroundPx)) << c.name;
    }
}

// A limb lying flat is a sprite turned by a quarter: its art must turn with it, not stand upright
// squeezed into the turned box.
TEST_F(HeadlessRenderTest, SpritesTurnedByQuarterTurnsTurnTheirArt) {
    struct Case {
        const char* name;
        float turn;  // degrees about z
        bool flipX;
        glm::ivec2 greenAt, blueAt;  // pixels, with the object at the screen centre (160, 90)
    };
    // The art is 40 x 20 units: green on its left half, blue on its right. Turned a quarter, it is 20
    // wide and 40 tall on screen, its halves above and below each other. The probes sit on the diagonal
    // where an upright (mirrored) copy of the art would show the other colour.
    const Case cases[] = {
        {"a quarter left", 90.0f, false, {155, 100}, {165, 80}},
        {"a quarter right", -90.0f, false, {165, 80}, {155, 100}},
        {"three quarters", 270.0f, false, {165, 80}, {155, 100}},
        {"a quarter left, flipped", 90.0f, true, {165, 80}, {155, 100}},
        {"half a turn", 180.0f, false, {170, 90}, {150, 90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Display display(DisplayConfig{.headless = true, .size = kOut});
        PixelCamera();
        auto* s = Add<SpriteRenderer>({0, 0, 0});
        s->sprite = "halves";
        s->size = {40, 20};
        s->flipX = c.flipX;
        // A positive turn is counter-clockwise with y up, so a quarter left swings the green left
        // end to the bottom, below row 90. The flip applies before the turn: green begins on the
        // right and ends on top. 270 degrees must look just like -90.
        s->transform()->SetLocalEulerAngles({0, 0, c.turn});
        Frame f = Draw(display);
        EXPECT_TRUE(Near(f.At(c.greenAt.x, c.greenAt.y), {0, 255, 0, 255}));
        EXPECT_TRUE(Near(f.At(c.blueAt.x, c.blueAt.y), {0, 0, 255, 255}));
    }
}

TEST_F(HeadlessRenderTest, GroundClipCutsAwayWhatLiesBelowTheLine) {
    struct Case {
        const char* name;
        bool sprite;
        float turn;  // degrees about z
    };
    // A 40 x 40 piece at the screen centre (160, 90); the ground line at world y = -5 is pixel row 95.
    const Case cases[] = {
        {"upright sprite", true, 0.0f}, {"turned sprite", true, 30.0f}, {"shape", false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        Display display(DisplayConfig{.headless = true, .size = kOut});
        PixelCamera();
        // Held through the base class, so the turn and the ground clip are applied by the same
        // lines to sprites and shapes alike.
        RenderComponent* piece;
        if (c.sprite) {
            auto* s = Add<SpriteRenderer>({0, 0, 0});
            s->sprite = "halves";
            s->size = {40, 40};
            piece = s;
        } else {
            auto* s = Add<ShapeRenderer>({0, 0, 0});
            s->size = {40, 40};
            s->color = {1, 0, 0, 1};
            piece = s;
        }
        piece->transform()->SetLocalEulerAngles({0, 0, c.turn});
        // The line is a height in the world, not in the piece's own space, so it stays level when
        // the piece is turned by 30 degrees.
        piece->groundClip = -5.0f;
        Frame f = Draw(display);
        // The uncut piece reaches down to row 110 when upright, so all four probes lie on it. Rows
        // 88 and 93 are above the cut at 95 and must remain; 97 and 105 are below it and must be
        // gone.
        EXPECT_FALSE(Near(f.At(165, 88), kBackgroundPx));
        EXPECT_FALSE(Near(f.At(165, 93), kBackgroundPx));
        EXPECT_TRUE(Near(f.At(165, 97), kBackgroundPx));
        EXPECT_TRUE(Near(f.At(150, 105), kBackgroundPx));
        // Unclipped again, the piece is whole.
        piece->groundClip.reset();
        // Drawn again with the same display, which shows that the cut leaves nothing behind in
        // cached art.
        f = Draw(display);
        EXPECT_FALSE(Near(f.At(165, 97), kBackgroundPx));
    }
}

TEST_F(HeadlessRenderTest, NearerThingsCoverFartherOnes) {
    Engine engine;
    Display display(DisplayConfig{.headless = true, .size = kOut});
    PixelCamera();
    // Created near first: only the sort puts the far one underneath.
    auto* nearShape = Add<ShapeRenderer>({0, 0, 1});
    nearShape->color = {0, 0, 1, 1};
    nearShape->size = {20, 20};
    auto* farShape = Add<ShapeRenderer>({0, 0, 5});
    farShape->color = {1, 0, 0, 1};
    farShape->size = {60, 20};
    Frame f = Draw(display);
    // The camera looks along +z from -10, so z = 1 is nearer than z = 5. Both shapes cover the
    // centre, but only the wider red one reaches x = 185.
    EXPECT_TRUE(Near(f.At(160, 90), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(f.At(185, 90), {255, 0, 0, 255}));
}

TEST_F(HeadlessRenderTest, ShapeKindsFillTheirOutlines) {
    Engine engine;
    Display display(DisplayConfig{.headless = true, .size = kOut});
    PixelCamera();
    auto* circle = Add<ShapeRenderer>({-80, 0, 0});
    circle->shape = Shape::Circle;
    circle->size = {40, 40};
    circle->color = {1, 1, 0, 1};
    auto* ring = Add<ShapeRenderer>({0, 0, 0});
    ring->shape = Shape::RoundedRect;
    ring->size = {60, 40};
    ring->cornerRadius = 10;
    ring->color = {0, 0, 0, 0};  // outline only
    ring->outlineWidth = 4;
    ring->outlineColor = {1, 1, 1, 1};
    auto* tri = Add<ShapeRenderer>({80, 0, 0});
    tri->shape = Shape::Polygon;
    // Points are relative to the object, which puts the apex at pixel (240, 70) and the base on
    // row 110.
    tri->points = {{-20, -20}, {20, -20}, {0, 20}};
    tri->color = {0, 1, 1, 1};
    Frame f = Draw(display);
    EXPECT_TRUE(Near(f.At(80, 90), {255, 255, 0, 255}));     // circle centre
    // 17 pixels from the centre on both axes is a distance of 24, beyond the radius of 20 but
    // within the 40 x 40 box.
    EXPECT_TRUE(Near(f.At(63, 73), kBackgroundPx));          // outside the circle, inside its box
    EXPECT_TRUE(Near(f.At(160, 90), kBackgroundPx));         // the rounded rect's hollow middle
    EXPECT_TRUE(Near(f.At(132, 90), {255, 255, 255, 255}));  // its left edge
    // The corner's arc is centred on (140, 80), and this pixel lies 12.7 away from it, outside the
    // radius of 10.
    EXPECT_TRUE(Near(f.At(131, 71), kBackgroundPx));         // a rounded-off corner
    EXPECT_TRUE(Near(f.At(240, 100), {0, 255, 255, 255}));   // inside the triangle
    EXPECT_TRUE(Near(f.At(225, 75), kBackgroundPx));         // beside its apex
}

TEST_F(HeadlessRenderTest, MissingSpriteIsLoggedOnceAndDrawnMagenta) {
    Engine engine;
    Display display(DisplayConfig{.headless = true, .size = kOut});
    PixelCamera();
    auto* s = Add<SpriteRenderer>({0, 0, 0});
    s->sprite = "no_such_art";
    s->size = {20, 20};
    Log::Capture log;
    Frame f = Draw(display);
    // The second draw meets the same missing art and must not log it again, or a running game
    // would repeat the error with each frame.
    Draw(display);
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
    // The sprite name is given without an extension, while the message has to name the file that
    // was looked for.
    EXPECT_TRUE(log.Contains(Log::Level::Error, "no_such_art.svg"));
    EXPECT_TRUE(Near(f.At(160, 90), {255, 0, 255, 255}));
}

TEST_F(HeadlessRenderTest, BrokenSvgIsLoggedWithItsFile) {
    Engine engine;
    Display display(DisplayConfig{.headless = true, .size = kOut});
    PixelCamera();
    auto* s = Add<SpriteRenderer>({0, 0, 0});
    s->sprite = "broken";
    s->size = {20, 20};
    Log::Capture log;
    Frame f = Draw(display);
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "broken.svg"));
    // Art that cannot be parsed gets the same magenta as art that is absent, so neither goes
    // unnoticed on screen.
    EXPECT_TRUE(Near(f.At(160, 90), {255, 0, 255, 255}));
}

TEST_F(HeadlessRenderTest, TextOutlineAndShadowAddInkAroundTheGlyphs) {
    // Filled by the first pass, so the undecorated kind must stay first in the list for the later
    // passes to have something to compare with.
    int plain = 0;
    for (auto kind :
         {TextDecoration::Kind::None, TextDecoration::Kind::Outline, TextDecoration::Kind::Shadow}) {
        Engine engine;
        Display display(DisplayConfig{.headless = true, .size = kOut});
        PixelCamera();
        auto* t = Add<TextMesh>({0, 0, 0});
        t->text = "测试 123";
        t->fontSize = 40;
        t->color = {1, 1, 1, 1};
        t->decoration.kind = kind;
        // Set even when there is no decoration, so the check for zero red pixels proves that the
        // colour is then ignored.
        t->decoration.color = {1, 0, 0, 1};
        Frame f = Draw(display);
        int white = 0, red = 0;
        for (int y = 0; y < kOut.y; ++y) {
            for (int x = 0; x < kOut.x; ++x) {
                glm::ivec4 p = f.At(x, y);
                // Looser than the default, so that slightly blended glyph pixels still count as
                // white.
                white += Near(p, {255, 255, 255, 255}, 40) ? 1 : 0;
                // Blending white glyphs into the dark background raises red and green together, so
                // high red with low green can only come from the decoration.
                red += (p.r > 150 && p.g < 80) ? 1 : 0;
            }
        }
        EXPECT_GT(white, 100);
        if (kind == TextDecoration::Kind::None) {
            plain = white;
            EXPECT_EQ(red, 0);
        } else {
            EXPECT_GT(red, 50);
            EXPECT_GT(white, plain / 2);  // the decoration stays behind the glyphs
        }
    }
}

}  // namespace
}  // namespace hl
