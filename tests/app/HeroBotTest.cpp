/*
 * Feeds hand-made views to the bot and checks which buttons it presses. The table covers single
 * decisions by a fresh bot, while the two later tests call Decide repeatedly on one bot, because
 * an earlier step back or turn changes what it answers next.
 */
#include "app/HeroBot.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

// Stands for "no enemy on this side": a distance far beyond any reach or firing range used here.
constexpr float kNone = 1e9f;

TEST(HeroBotTest, DecidesFromWhatItSees) {
    struct Case {
        const char* what;
        HeroBot::View view;
        bool left, right, fire;
    };
    // The rows bracket the thresholds instead of naming them. With a reach of 2, full health steps
    // back at 2.5 but stands at 3.5, while health 0.2 still steps back at 4.5 and stands at 5.5.
    const Case cases[] = {
        {"empty road: walk on, hold fire", {kNone, kNone, 1.0f, true}, false, true, false},
        {"enemy far ahead: walk and shoot", {15.0f, kNone, 1.0f, true}, false, true, true},
        {"enemy close ahead: stand and shoot", {5.0f, kNone, 1.0f, true}, false, false, true},
        {"out of reach: walk, no shot", {30.0f, kNone, 1.0f, true}, false, true, false},
        {"enemy close behind, facing right: turn", {kNone, 3.0f, 1.0f, true}, true, false, false},
        {"enemy close behind, facing left: shoot it", {kNone, 3.0f, 1.0f, false}, false, false, true},
        {"behind is farther than ahead: keep facing the road", {4.0f, 5.0f, 1.0f, true}, false, false, true},
        {"nothing behind, facing left: face the road again", {10.0f, kNone, 1.0f, false}, false, true, false},
        {"about to be in reach: step back", {2.5f, kNone, 1.0f, true, false, 2.0f}, true, false, false},
        {"a big enemy's longer reach: step back earlier", {4.5f, kNone, 1.0f, true, false, 4.0f}, true, false, false},
        {"out of reach: stand and shoot", {3.5f, kNone, 1.0f, true, false, 2.0f}, false, false, true},
        {"low health: step back earlier", {4.5f, kNone, 0.2f, true, false, 2.0f}, true, false, false},
        {"low health, still well out of reach: fight", {5.5f, kNone, 0.2f, true, false, 2.0f}, false, false, true},
        {"no room behind: fight", {1.0f, kNone, 1.0f, true, false, 2.0f, false}, false, false, true},
        {"a blade in the way: wait, still shooting", {15.0f, kNone, 1.0f, true, true}, false, false, true},
    };
    for (const Case& c : cases) {
        // A new bot for each row keeps a step back or turn begun in one case from leaking into the
        // next.
        HeroBot bot;
        const HeroBot::Intent got = bot.Decide(c.view, 1.0f / 60.0f);
        EXPECT_EQ(got.left, c.left) << c.what;
        EXPECT_EQ(got.right, c.right) << c.what;
        EXPECT_EQ(got.fire, c.fire) << c.what;
    }
}

TEST(HeroBotTest, StepsBackForAMomentThenFightsAgain) {
    HeroBot bot;
    const HeroBot::View close{2.0f, kNone, 0.2f, true, false, 2.0f};
    // Two calls of 0.25 s use up the 0.5 s of stepping back, so the third call is the first free
    // decision.
    const float dt = 0.25f;
    EXPECT_TRUE(bot.Decide(close, dt).left);
    // Still stepping back for the rest of the 0.5 s, whatever it sees.
    const HeroBot::View far{10.0f, kNone, 0.2f, false};
    EXPECT_TRUE(bot.Decide(far, dt).left);
    // This view faces left with nothing behind, so the free decision is a press to the right,
    // towards the road.
    const HeroBot::Intent after = bot.Decide(far, dt);
    EXPECT_FALSE(after.left);
    EXPECT_TRUE(after.right);
}

TEST(HeroBotTest, TurnsWithOnePressAndLetsGo) {
    HeroBot bot;
    const HeroBot::View behind{kNone, 3.0f, 1.0f, true};
    EXPECT_TRUE(bot.Decide(behind, 0.016f).left);
    // The turn has not shown yet: the press is let go rather than held, so the hero does not walk off.
    EXPECT_FALSE(bot.Decide(behind, 0.016f).left);
}

}  // namespace
}  // namespace hl
