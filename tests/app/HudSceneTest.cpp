// A headless run with its HUD drawn over it: the controls, bars and counters are on screen.
#include "app/GameApp.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(HudScene, ARunShowsItsControlsBarsAndCounters) {
    test::TempDir dir;
    Options o;
    o.headless = true;
    o.speedMax = true;
    o.frames = 120;
    o.scene = "game";
    o.level = 2;  // past the first level's tutorial, which shows the controls one by one
    o.bot = true;
    o.windowWidth = 1280;
    o.windowHeight = 720;
    o.dataDir = dir.path().string();
    o.screenshot = (dir.path() / "hud.png").string();
    {
        GameApp app(o);
        ASSERT_EQ(app.Run(), 0);
    }
    const test::Screenshot shot(o.screenshot);
    ASSERT_TRUE(shot.ok()) << IMG_GetError();

    // The fire button is a big orange-red disc at the lower right.
    const SDL_Color fire = shot.AtCanvas(318 + 30, -150 - 45);
    EXPECT_GT(fire.r, 180);
    EXPECT_GT(fire.r, fire.b + 100);
    // A full health bar: red along its length.
    for (float x : {-270.0f, -205.0f, -140.0f}) {
        const SDL_Color hp = shot.AtCanvas(x, 212);
        EXPECT_GT(hp.r, 150) << x;
        EXPECT_GT(hp.r, hp.g + 80) << x;
    }
    auto pale = [](SDL_Color c) { return c.r > 225 && c.g > 220 && c.b > 200; };
    // The direction buttons carry pale arrows.
    EXPECT_GT(shot.CountInCanvas(-370, -200, -290, -136, pale), 300);
    EXPECT_GT(shot.CountInCanvas(-236, -200, -156, -136, pale), 300);
    // The score is written beside its star, the item stock on each item's badge.
    EXPECT_GT(shot.CountInCanvas(-40, 192, 90, 220, pale), 60);
    EXPECT_GT(shot.CountInCanvas(-70, -160, 140, -130, pale), 600);
}

}  // namespace
}  // namespace hl
