#include "app/GameApp.h"
#include "platform/engine/DataFolder.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>

namespace hl {
namespace {

// Reads a pixel of a 32-bit surface as RGB.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
    Uint32 p = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
    SDL_Color c;
    SDL_GetRGB(p, s->format, &c.r, &c.g, &c.b);
    return c;
}

TEST(StreetScene, HeadlessRunWritesAScreenshotWithArtAndText) {
    test::TempDir dir;
    Options o;
    o.headless = true;
    o.speedMax = true;
    o.frames = 20;
    o.scene = "street";
    o.dataDir = dir.path().string();
    o.screenshot = (dir.path() / "shot.png").string();
    {
        GameApp app(o);
        ASSERT_EQ(app.Run(), 0);
    }
    SDL_Surface* raw = IMG_Load(o.screenshot.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);

    // Not blank: the picture has many colours (sky gradient, buildings, road, figure).
    std::set<Uint32> colours;
    for (int y = 0; y < s->h; y += 4)
        for (int x = 0; x < s->w; x += 4) {
            SDL_Color c = PixelAt(s, x, y);
            colours.insert((c.r << 16) | (c.g << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 200u);

    // The caption is drawn: the title band holds pale text pixels and their dark outline side by side.
    int pale = 0, dark = 0;
    for (int y = 40; y < 150; ++y)
        for (int x = 400; x < 880; ++x) {
            SDL_Color c = PixelAt(s, x, y);
            if (c.r > 235 && c.g > 205 && c.b > 150) ++pale;
            if (c.r < 70 && c.g < 40 && c.b < 60) ++dark;
        }
    EXPECT_GT(pale, 2000);
    EXPECT_GT(dark, 1000);
    SDL_FreeSurface(s);

    // The run left its log and settings in the data folder.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "hordeline.log"));
}

}  // namespace
}  // namespace hl
