#include "app/GameApp.h"
#include "platform/engine/DataFolder.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>

namespace hl {
namespace {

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
    const test::Screenshot shot(o.screenshot);
    ASSERT_TRUE(shot.ok()) << IMG_GetError();
    EXPECT_EQ(shot.width(), 1280);
    EXPECT_EQ(shot.height(), 720);

    // Not blank: the picture has many colours (sky gradient, buildings, road, figure).
    std::set<Uint32> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4) {
            SDL_Color c = shot.At(x, y);
            colours.insert((c.r << 16) | (c.g << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 200u);

    // The caption is drawn: the title band holds pale text pixels and their dark outline side by side.
    int pale = 0, dark = 0;
    for (int y = 40; y < 150; ++y)
        for (int x = 400; x < 880; ++x) {
            SDL_Color c = shot.At(x, y);
            if (c.r > 235 && c.g > 205 && c.b > 150) ++pale;
            if (c.r < 70 && c.g < 40 && c.b < 60) ++dark;
        }
    EXPECT_GT(pale, 2000);
    EXPECT_GT(dark, 1000);

    // The run left its log and settings in the data folder.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "hordeline.log"));
}

}  // namespace
}  // namespace hl
