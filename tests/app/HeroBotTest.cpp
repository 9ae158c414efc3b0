/*
 * Feeds HeroBot hand-made views of the road and checks the buttons and item taps that Decide
 * answers with, with no engine or scene running. The tables cover single decisions, with a fresh
 * bot for each row. The other tests keep one bot over several calls, because it remembers a step
 * back in progress, a turn already pressed, a pickup given up and a bomb just called. Time passes
 * for the bot through the dt handed to Decide, so its time limits are tested by adding up those
 * values.
 */
#include "app/HeroBot.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

// A distance far beyond the others used here; it stands for no enemy on that side.
constexpr float kNone = 1e9f;

// The rows bracket the bot's limits rather than name them: at full health an enemy at 5 makes it
// stand and one at 15 lets it walk on, and it shoots at 15 but not at 30. A limit may be tuned
// freely between two such rows.
TEST(HeroBotTest, DecidesFromWhatItSees) {
    struct Case {
        const char* what;
        // Filled by position: distance ahead, distance behind, health, facing right, hazard ahead,
        // reach of the enemy ahead, room behind. A row that stops early leaves the rest at View's
        // defaults, so moving or inserting a field in View changes what the rows mean or stops
        // them compiling.
        HeroBot::View view;
        bool left, right, fire;
    };
    // Stepping back depends on the gap between distance and reach. At full health 2.5 - 2.0 = 0.5
    // steps back and 3.5 - 2.0 = 1.5 stands. At health 0.2 a wider gap is wanted: 4.5 - 2.0 = 2.5
    // steps back, 5.5 - 2.0 = 3.5 fights.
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
        // A new bot for each row, or a step back begun in one row would still press left in the
        // next.
        HeroBot bot;
        const HeroBot::Intent got = bot.Decide(c.view, 1.0f / 60.0f);
        EXPECT_EQ(got.left, c.left) << c.what;
        EXPECT_EQ(got.right, c.right) << c.what;
        EXPECT_EQ(got.fire, c.fire) << c.what;
    }
}

// At 0.25 s a call the step back fills two calls: the first starts it, the second continues it
// although the view has changed, and the third decides anew.
TEST(HeroBotTest, StepsBackForAMomentThenFightsAgain) {
    HeroBot bot;
    const HeroBot::View close{2.0f, kNone, 0.2f, true, false, 2.0f};
    const float dt = 0.25f;
    EXPECT_TRUE(bot.Decide(close, dt).left);
    // Still stepping back for the rest of the 0.5 s, whatever it sees.
    const HeroBot::View far{10.0f, kNone, 0.2f, false};
    EXPECT_TRUE(bot.Decide(far, dt).left);
    // Now the far view counts: nothing is behind and the hero faces left, so right is pressed to
    // face the road again.
    const HeroBot::Intent after = bot.Decide(far, dt);
    EXPECT_FALSE(after.left);
    EXPECT_TRUE(after.right);
}

// The step back is only 0.1 s old when the road clears, so most of its 0.5 s is left and the
// pickup has to cut it short. With an enemy still in view, as in the test above, it runs its full
// time.
TEST(HeroBotTest, StopsSteppingBackForAPickupAheadOnceNoEnemyIsNear) {
    HeroBot bot;
    const HeroBot::View close{2.0f, kNone, 0.2f, true, false, 2.0f};
    EXPECT_TRUE(bot.Decide(close, 0.1f).left);
    HeroBot::View cleared;
    cleared.pickupAhead = 1.0f;
    const HeroBot::Intent after = bot.Decide(cleared, 0.1f);
    EXPECT_FALSE(after.left);
    EXPECT_TRUE(after.right);
}

TEST(HeroBotTest, TurnsWithOnePressAndLetsGo) {
    HeroBot bot;
    // The same view goes in twice, so the differing answers can only come from the bot remembering
    // its press.
    const HeroBot::View behind{kNone, 3.0f, 1.0f, true};
    EXPECT_TRUE(bot.Decide(behind, 0.016f).left);
    // The turn has not shown yet: the press is let go rather than held, so the hero does not walk off.
    EXPECT_FALSE(bot.Decide(behind, 0.016f).left);
}

TEST(HeroBotTest, CollectsPickupsOnItsWayWhenThatIsSafe) {
    struct Case {
        const char* what;
        // Changes only the fields a row is about, on top of a default View. The lambdas must not
        // capture anything, or they no longer convert to this plain function pointer.
        void (*set)(HeroBot::View&);
        bool left, right;
    };
    // Ahead, what counts is the gap left on reaching the pickup: 6.0 - 1.5 - 1.5 = 3.0 is enough
    // to walk on, 4.0 - 1.5 - 1.5 = 1.0 is not. Behind, 2.0 is worth a step and 5.0 is not, and
    // the pickup must also lie within backRoom.
    const Case cases[] = {
        {"a pickup just ahead, the enemy well beyond it: walk on to it",
         [](HeroBot::View& v) { v.ahead = 6.0f, v.aheadReach = 1.5f, v.pickupAhead = 1.5f; }, false, true},
        {"a pickup just ahead, the enemy right behind it: stand",
         [](HeroBot::View& v) { v.ahead = 4.0f, v.aheadReach = 1.5f, v.pickupAhead = 1.5f; }, false, false},
        {"a pickup just ahead, a blade in the way: wait",
         [](HeroBot::View& v) { v.pickupAhead = 1.5f, v.hazardAhead = true; }, false, false},
        {"a pickup just behind, nothing near: step back for it", [](HeroBot::View& v) { v.pickupBehind = 2.0f; },
         true, false},
        {"a pickup just behind, an enemy coming: go on", [](HeroBot::View& v) { v.pickupBehind = 2.0f, v.ahead = 9.0f; },
         false, true},
        {"a pickup just behind, an enemy behind too: go on",
         [](HeroBot::View& v) { v.pickupBehind = 2.0f, v.behind = 7.0f; }, false, true},
        {"a pickup just behind, the camera's edge: go on",
         [](HeroBot::View& v) { v.pickupBehind = 2.0f, v.roomBehind = false; }, false, true},
        {"a pickup far behind: go on", [](HeroBot::View& v) { v.pickupBehind = 5.0f; }, false, true},
        {"a pickup just behind, within the room left before the camera's edge: step back for it",
         [](HeroBot::View& v) { v.pickupBehind = 2.0f, v.backRoom = 2.5f; }, true, false},
        {"a pickup just behind but past the camera's edge: go on rather than press on the spot",
         [](HeroBot::View& v) { v.pickupBehind = 2.95f, v.backRoom = 0.001f; }, false, true},
    };
    for (const Case& c : cases) {
        HeroBot bot;
        HeroBot::View view;
        c.set(view);
        const HeroBot::Intent got = bot.Decide(view, 1.0f / 60.0f);
        EXPECT_EQ(got.left, c.left) << c.what;
        EXPECT_EQ(got.right, c.right) << c.what;
    }
}

// A pickup the hero cannot get to (the bot turning back and forth beside it) is given up after a while,
// and wanted again only once the hero has walked on past it.
TEST(HeroBotTest, GivesUpAPickupBehindThatItDoesNotGet) {
    HeroBot bot;
    HeroBot::View view;
    view.pickupBehind = 2.0f;
    const float dt = 0.25f;
    int pressesLeft = 0;
    for (int i = 0; i < 20; ++i) pressesLeft += bot.Decide(view, dt).left ? 1 : 0;
    // The loop covers 20 x 0.25 = 5 s of an unchanged view; 8 presses x 0.25 = 2 s, and the other
    // 12 calls no longer go back.
    EXPECT_EQ(pressesLeft, 8) << "two seconds of stepping back, then on";
    const HeroBot::Intent after = bot.Decide(view, dt);
    EXPECT_FALSE(after.left);
    EXPECT_TRUE(after.right);
    // A default view has no pickup behind, which ends the refusal. Without this call the bot would
    // still ignore the pickup, as the check just before shows.
    HeroBot::View walkedOn;
    EXPECT_TRUE(bot.Decide(walkedOn, dt).right);
    EXPECT_TRUE(bot.Decide(view, dt).left) << "a new pickup just behind is worth a step again";
}

TEST(HeroBotTest, UsesTheHudsItemsWhenTheyHelpAndTheHudWouldTakeTheTap) {
    struct Case {
        const char* what;
        void (*set)(HeroBot::View&);
        bool shield, bomb, slowMotion, buyBullets;
    };
    // Rows sit on both sides of each limit: health 0.5 against 0.9, a gap of 3.0 - 1.5 = 1.5
    // against 8.0 - 1.5 = 6.5, a crowd of 4 against 3, 200 coins against 199. The can flags are
    // off unless a row sets them.
    const Case cases[] = {
        {"nothing to fear: nothing used", [](HeroBot::View&) {}, false, false, false, false},
        {"hurt, an enemy about to reach: shield",
         [](HeroBot::View& v) { v.health = 0.5f, v.ahead = 3.0f, v.aheadReach = 1.5f, v.canShield = true; }, true,
         false, false, false},
        {"healthy, an enemy about to reach: no shield",
         [](HeroBot::View& v) { v.health = 0.9f, v.ahead = 3.0f, v.aheadReach = 1.5f, v.canShield = true; },
         false, false, false, false},
        {"hurt, the enemy still far: no shield",
         [](HeroBot::View& v) { v.health = 0.5f, v.ahead = 8.0f, v.aheadReach = 1.5f, v.canShield = true; },
         false, false, false, false},
        {"hurt and reached, but no shield to be had",
         [](HeroBot::View& v) { v.health = 0.5f, v.ahead = 3.0f, v.aheadReach = 1.5f; }, false, false, false,
         false},
        {"a crowd of four: bomb strike", [](HeroBot::View& v) { v.crowd = 4, v.canBomb = true; }, false, true,
         false, false},
        {"three enemies: no bomb", [](HeroBot::View& v) { v.crowd = 3, v.canBomb = true; }, false, false, false,
         false},
        {"a crowd, but no bomb to be had", [](HeroBot::View& v) { v.crowd = 6; }, false, false, false, false},
        {"a boss near: slow motion", [](HeroBot::View& v) { v.bossNear = true, v.canSlowMotion = true; }, false,
         false, true, false},
        {"a boss near, slow motion running or unpaid",
         [](HeroBot::View& v) { v.bossNear = true; }, false, false, false, false},
        {"the second gun dry, 200 coins: buy bullets",
         [](HeroBot::View& v) { v.secondGunDry = true, v.coins = 200; }, false, false, false, true},
        {"the second gun dry, 199 coins: no", [](HeroBot::View& v) { v.secondGunDry = true, v.coins = 199; },
         false, false, false, false},
        {"bullets left, many coins: no", [](HeroBot::View& v) { v.coins = 5000; }, false, false, false, false},
    };
    for (const Case& c : cases) {
        HeroBot bot;
        HeroBot::View view;
        c.set(view);
        const HeroBot::Intent got = bot.Decide(view, 1.0f / 60.0f);
        EXPECT_EQ(got.shield, c.shield) << c.what;
        EXPECT_EQ(got.bomb, c.bomb) << c.what;
        EXPECT_EQ(got.slowMotion, c.slowMotion) << c.what;
        EXPECT_EQ(got.buyBullets, c.buyBullets) << c.what;
    }
}

// The later calls come 0.5, 3.5 and 4.1 s after the first strike, so the wait has to end between
// the last two. canBomb stays true throughout: the refusals come from the bot's memory, not from
// the view.
TEST(HeroBotTest, WaitsForOneBombStrikeToFallBeforeTheNext) {
    HeroBot bot;
    HeroBot::View crowd;
    crowd.crowd = 5;
    crowd.canBomb = true;
    EXPECT_TRUE(bot.Decide(crowd, 0.5f).bomb);
    EXPECT_FALSE(bot.Decide(crowd, 0.5f).bomb);
    EXPECT_FALSE(bot.Decide(crowd, 3.0f).bomb);
    EXPECT_TRUE(bot.Decide(crowd, 0.6f).bomb);
}

}  // namespace
}  // namespace hl
