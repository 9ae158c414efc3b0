#include "app/GameApp.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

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

TEST(UiGalleryScene, ShowsEveryButtonStateTheFocusRingAndText) {
    test::TempDir dir;
    Options o;
    o.headless = true;
    o.speedMax = true;
    o.frames = 5;
    o.scene = "ui-gallery";
    o.dataDir = dir.path().string();
    o.screenshot = (dir.path() / "ui.png").string();
    {
        GameApp app(o);
        ASSERT_EQ(app.Run(), 0);
    }
    SDL_Surface* raw = IMG_Load(o.screenshot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);

    // A normal button is amber, the pressed one darker, the disabled one grey.
    const SDL_Color normal = CanvasPixel(s, -370, 110), pressed = CanvasPixel(s, 30, 110),
                    disabled = CanvasPixel(s, 230, 110);
    EXPECT_GT(normal.r, 200);
    EXPECT_GT(normal.r, normal.b + 100);
    EXPECT_LT(pressed.r + pressed.g, normal.r + normal.g);
    EXPECT_LT(std::abs(disabled.r - disabled.b), 30);

    // The focus ring frames the focused button in bright yellow.
    int ring = 0;
    for (int y = 280; y < 440; ++y)
        for (int x = 30; x < 360; ++x) {
            SDL_Color c = PixelAt(s, x, y);
            if (c.r > 230 && c.g > 200 && c.b < 140 && c.b > 60) ++ring;
        }
    EXPECT_GT(ring, 400);

    // Labels are drawn: the title band holds pale text pixels.
    int pale = 0;
    for (int y = 30; y < 90; ++y)
        for (int x = 420; x < 860; ++x) {
            SDL_Color c = PixelAt(s, x, y);
            if (c.r > 230 && c.g > 225 && c.b > 210) ++pale;
        }
    EXPECT_GT(pale, 1500);
    SDL_FreeSurface(s);
}

}  // namespace
}  // namespace hl
