// A headless run with its HUD drawn over it: the controls, bars and counters are on screen.
#include "app/GameApp.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace hl {
namespace {

SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 p = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
    SDL_Color c;
    SDL_GetRGB(p, s->format, &c.r, &c.g, &c.b);
    return c;
}

// Canvas units (origin at the centre, y up) to pixels of the 1280 x 720 shot: 1.5 pixels a unit.
SDL_Color CanvasPixel(SDL_Surface* s, float x, float y) {
    return PixelAt(s, static_cast<int>(640 + 1.5f * x), static_cast<int>(360 - 1.5f * y));
}

// Pixels in a canvas rectangle that pass `test`.
template <typename Test>
int CountIn(SDL_Surface* s, float x0, float y0, float x1, float y1, Test test) {
    int n = 0;
    for (int y = static_cast<int>(360 - 1.5f * y1); y < static_cast<int>(360 - 1.5f * y0); ++y)
        for (int x = static_cast<int>(640 + 1.5f * x0); x < static_cast<int>(640 + 1.5f * x1); ++x)
            if (test(PixelAt(s, x, y))) ++n;
    return n;
}

TEST(HudScene, ARunShowsItsControlsBarsAndCounters) {
    test::TempDir dir;
    Options o;
    o.headless = true;
    o.speedMax = true;
    o.frames = 120;
    o.scene = "game";
    o.level = 1;
    o.bot = true;
    o.windowWidth = 1280;
    o.windowHeight = 720;
    o.dataDir = dir.path().string();
    o.screenshot = (dir.path() / "hud.png").string();
    {
        GameApp app(o);
        ASSERT_EQ(app.Run(), 0);
    }
    SDL_Surface* raw = IMG_Load(o.screenshot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);

    // The fire button is a big orange-red disc at the lower right.
    const SDL_Color fire = CanvasPixel(s, 318 + 30, -150 - 45);
    EXPECT_GT(fire.r, 180);
    EXPECT_GT(fire.r, fire.b + 100);
    // A full health bar: red along its length.
    for (float x : {-270.0f, -205.0f, -140.0f}) {
        const SDL_Color hp = CanvasPixel(s, x, 212);
        EXPECT_GT(hp.r, 150) << x;
        EXPECT_GT(hp.r, hp.g + 80) << x;
    }
    auto pale = [](SDL_Color c) { return c.r > 225 && c.g > 220 && c.b > 200; };
    // The direction buttons carry pale arrows.
    EXPECT_GT(CountIn(s, -370, -200, -290, -136, pale), 300);
    EXPECT_GT(CountIn(s, -236, -200, -156, -136, pale), 300);
    // The score is written beside its star, the item stock on each item's badge.
    EXPECT_GT(CountIn(s, -40, 192, 90, 220, pale), 60);
    EXPECT_GT(CountIn(s, -70, -160, 140, -130, pale), 600);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace hl
