#include "app/GameApp.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace hl {
namespace {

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
    const test::Screenshot shot(o.screenshot);
    ASSERT_TRUE(shot.ok()) << IMG_GetError();

    // A normal button is amber, the pressed one darker, the disabled one grey.
    const SDL_Color normal = shot.AtCanvas(-370, 110), pressed = shot.AtCanvas(30, 110),
                    disabled = shot.AtCanvas(230, 110);
    EXPECT_GT(normal.r, 200);
    EXPECT_GT(normal.r, normal.b + 100);
    EXPECT_LT(pressed.r + pressed.g, normal.r + normal.g);
    EXPECT_LT(std::abs(disabled.r - disabled.b), 30);

    // The focus ring frames the focused button in bright yellow.
    int ring = 0;
    for (int y = 280; y < 440; ++y)
        for (int x = 30; x < 360; ++x) {
            SDL_Color c = shot.At(x, y);
            if (c.r > 230 && c.g > 200 && c.b < 140 && c.b > 60) ++ring;
        }
    EXPECT_GT(ring, 400);

    // Labels are drawn: the title band holds pale text pixels.
    int pale = 0;
    for (int y = 30; y < 90; ++y)
        for (int x = 420; x < 860; ++x) {
            SDL_Color c = shot.At(x, y);
            if (c.r > 230 && c.g > 225 && c.b > 210) ++pale;
        }
    EXPECT_GT(pale, 1500);
}

}  // namespace
}  // namespace hl
