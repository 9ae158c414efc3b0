// The sign-in cycle worked out from the stored count, the stored date and now.
#include "progress/SignInState.h"

#include "platform/engine/Log.h"
#include "progress/GameClock.h"

#include <gtest/gtest.h>

#include <string>

namespace hl {
namespace {

constexpr int64_t kSignInStateHour = 3600 * GameClock::kTicksPerSecond;
const int64_t kSignInStateNow = *GameClock::FromDate({2027, 3, 10, 9, 30, 0});

// Negative hours give a time ahead of now: HoursAgo(-5) is 14:30 on the same day. Now lies on a
// whole minute, so formatting drops nothing and the 24 and 48 hour rows land exactly on their
// limits.
std::string HoursAgo(int64_t hours) {
    return GameClock::FormatDateTime(kSignInStateNow - hours * kSignInStateHour);
}

// Under 24 hours since the claim the player counts as signed in. From 24 up to 48 hours the next
// day is open, and from 48 on the cycle restarts: count 3 gives next 4 at 47 hours, but shows 0
// with next 1 at 48. A finished cycle or a count out of range also restarts, and a claim dated
// ahead of the clock still counts as signed in.
TEST(SignInStateTest, TheDayRuleOverStoredCountsAndDates) {
    struct Case {
        const char* what;
        int storedCount;
        std::string lastDate;
        bool isSignIn;
        int shownCount;
        int next;
    };
    const Case cases[] = {
        {"never signed in", 0, "", false, 0, 1},
        {"23 hours after day 1: not yet", 1, HoursAgo(23), true, 1, 2},
        {"exactly one day after day 1: day 2", 1, HoursAgo(24), false, 1, 2},
        {"25 hours after day 3: day 4", 3, HoursAgo(25), false, 3, 4},
        {"47 hours after day 3: still day 4", 3, HoursAgo(47), false, 3, 4},
        {"exactly two days after day 3: day 1", 3, HoursAgo(48), false, 0, 1},
        {"50 hours after day 3: day 1", 3, HoursAgo(50), false, 0, 1},
        {"a day after day 6: day 7", 6, HoursAgo(30), false, 6, 7},
        {"a day after day 7: day 1 again", 7, HoursAgo(30), false, 0, 1},
        {"the claim is 5 hours ahead of the clock", 2, HoursAgo(-5), true, 2, 3},
        {"the claim is 30 hours ahead of the clock", 2, HoursAgo(-30), true, 2, 3},
        {"a stored count above 7", 9, HoursAgo(25), false, 0, 1},
        {"a negative stored count", -2, HoursAgo(25), false, 0, 1},
    };
    for (const Case& c : cases) {
        Log::Capture quiet;
        const SignInState s = SignInState::Evaluate(c.storedCount, c.lastDate, kSignInStateNow);
        EXPECT_EQ(s.isSignIn, c.isSignIn) << c.what;
        EXPECT_EQ(s.signInCount, c.shownCount) << c.what;
        // The next count is compared only while a claim is open, so "next" in the signed-in rows
        // is not checked.
        if (!c.isSignIn) {
            EXPECT_EQ(s.NextCount(), c.next) << c.what;
        }
    }
}

TEST(SignInStateTest, AStoredDateThatDoesNotReadCountsAsNeverSignedInAndIsLogged) {
    for (const char* text : {"yesterday", "13/45/2026 25:00:00", "3/10/2027 9:30"}) {
        // A new capture for each text makes every one of them log its own warning.
        Log::Capture log;
        const SignInState s = SignInState::Evaluate(5, text, kSignInStateNow);
        EXPECT_FALSE(s.isSignIn) << text;
        EXPECT_EQ(s.signInCount, 0) << text;
        EXPECT_EQ(s.NextCount(), 1) << text;
        EXPECT_TRUE(log.Contains(Log::Level::Warning, "does not read as a date")) << text;
    }
}

TEST(SignInStateTest, DailyClaimsRunTheCycleAndWrapAfterDaySeven) {
    // A player who signs in at the same time every day, sometimes looking in again an hour later.
    int stored = 0;
    std::string date;
    std::vector<int> paid;
    // Nine days cover the whole cycle of seven and two days past the wrap.
    for (int day = 0; day < 9; ++day) {
        const int64_t now = kSignInStateNow + day * 24 * kSignInStateHour;
        SignInState s = SignInState::Evaluate(stored, date, now);
        ASSERT_FALSE(s.isSignIn) << "day " << day;
        // Count and date move together. With the date left at day 0, the evaluation on day 2 would
        // see 48 hours and restart the cycle.
        stored = s.NextCount();
        date = GameClock::FormatDateTime(now);
        paid.push_back(stored);
        // This look an hour later is not stored, so it does not shift the next day's 24 hours.
        EXPECT_TRUE(SignInState::Evaluate(stored, date, now + kSignInStateHour).isSignIn) << "an hour later, day " << day;
    }
    EXPECT_EQ(paid, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1, 2}));
}

}  // namespace
}  // namespace hl
