/*
 * Checks how strength points come back over time, one for each 300 seconds up to a cap of 10.
 * CatchUpAt settles the time that passed between a stored stamp and now in one go, while TickOnce
 * moves a running countdown by one second. Both are handed their state and return the new one, so
 * the cases need no setup. The last test ties the clock's idea of now to GameClock and its
 * override.
 */
#include "progress/GameClock.h"
#include "progress/StrengthClock.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

constexpr int64_t kStrengthClockSecond = StrengthClock::kTicksPerSecond;
constexpr int64_t kStored = 638'000'000'000'000'000LL;  // some evening in 2022

TEST(StrengthClock, CatchUpPaysWholeStepsUpToTheCapAndKeepsTheSpentPartOfTheStep) {
    struct Case {
        const char* what;
        int strength;
        int64_t stored, now;
        int strengthAfter;
        // The start of the step in progress, from which the next catch-up counts. After 1000 s
        // three steps are paid, so the stamp moves 900 s and 300 - 100 = 200 s remain. Moving it
        // to now instead would lose those 100 s.
        int64_t stampAfter;
        int countDown;
        bool ticking;
    };
    const StrengthClock clock;
    // Partial time is kept only while strength is below the cap: from 8, 610 s pay two points and
    // the last 10 s are dropped. A stamp of 0 or one later than now pays nothing and restarts at
    // now, and 14 points are not cut back to 10.
    const Case cases[] = {
        {"1000 s closed", 3, kStored, kStored + 1000 * kStrengthClockSecond, 6, kStored + 900 * kStrengthClockSecond, 200, true},
        {"a day closed", 2, kStored, kStored + 86400 * kStrengthClockSecond, 10, kStored + 86400 * kStrengthClockSecond, 300, false},
        {"one step short of the cap", 8, kStored, kStored + 610 * kStrengthClockSecond, 10, kStored + 610 * kStrengthClockSecond, 300, false},
        {"within a step", 4, kStored, kStored + 120 * kStrengthClockSecond + 5, 4, kStored, 180, true},
        {"exactly one step", 4, kStored, kStored + 300 * kStrengthClockSecond, 5, kStored + 300 * kStrengthClockSecond, 300, true},
        {"under a second", 4, kStored, kStored + kStrengthClockSecond - 1, 4, kStored + kStrengthClockSecond - 1, 300, true},
        {"clock set backwards", 4, kStored, kStored - 3600 * kStrengthClockSecond, 4, kStored - 3600 * kStrengthClockSecond, 300, true},
        {"never set", 0, 0, kStored, 0, kStored, 300, true},
        {"above the cap from rewards", 14, kStored, kStored + 3000 * kStrengthClockSecond, 14, kStored + 3000 * kStrengthClockSecond, 300, false},
    };
    for (const Case& c : cases) {
        const auto r = clock.CatchUpAt(c.strength, c.stored, c.now);
        EXPECT_EQ(r.strength, c.strengthAfter) << c.what;
        EXPECT_EQ(r.stamp, c.stampAfter) << c.what;
        EXPECT_EQ(r.countDownTime, c.countDown) << c.what;
        EXPECT_EQ(r.ticking, c.ticking) << c.what;
    }
    // 1000 s: 3:20 left of the step.
    EXPECT_EQ(StrengthClock::FormatCountDown(clock.CatchUpAt(3, kStored, kStored + 1000 * kStrengthClockSecond).countDownTime),
              "3:20");
}

TEST(StrengthClock, TheTickPaysAPointWhenTheStepRunsOutAndStartsTheNext) {
    const StrengthClock clock;
    auto t = clock.TickOnce(4, 2);
    EXPECT_EQ(t.countDownTime, 1);
    EXPECT_EQ(t.strength, 4);
    EXPECT_FALSE(t.stepDone);
    // The tick that uses up the last second pays the point and refills the countdown at once, so 0
    // is not returned here.
    t = clock.TickOnce(4, 1);
    EXPECT_EQ(t.strength, 5);
    EXPECT_EQ(t.countDownTime, 300);
    EXPECT_TRUE(t.stepDone);
    t = clock.TickOnce(10, 1);  // at the cap nothing is added
    EXPECT_EQ(t.strength, 10);
    struct Case {
        int seconds;
        const char* shown;
    };
    // Minutes are not padded but seconds are, so 65 gives "1:05", and negative values show as
    // zero.
    for (const Case c : {Case{300, "5:00"}, Case{65, "1:05"}, Case{59, "0:59"}, Case{0, "0:00"}, Case{-4, "0:00"},
                         Case{600, "10:00"}}) {
        EXPECT_EQ(StrengthClock::FormatCountDown(c.seconds), c.shown);
    }
}

TEST(StrengthClock, NowIsLocalWallClockTicksSinceYearOne) {
    const int64_t now = StrengthClock::NowTicks();
    // Between 2020 and 2200.
    EXPECT_GT(now, 637'134'336'000'000'000LL);
    EXPECT_LT(now, 693'937'728'000'000'000LL);
    GameClock::nowOverride = 1234;
    EXPECT_EQ(StrengthClock::NowTicks(), 1234);
    // The override is static, so later tests would read 1234 as the time. The checks above are
    // EXPECTs, which let a failing test still get here.
    GameClock::nowOverride.reset();
}

}  // namespace
}  // namespace hl
