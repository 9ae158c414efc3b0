/*
 * Tests the conversions between calendar dates, ticks and text, and the option that shifts or sets
 * the game's clock. The override and the offset are static and outlive a test, so the fixture
 * clears both after each one.
 */
#include "progress/GameClock.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

class GameClockTest : public ::testing::Test {
  protected:
    void TearDown() override {
        GameClock::nowOverride.reset();
        GameClock::offsetTicks = 0;
    }
};

TEST_F(GameClockTest, DatesRoundTripThroughTicksAndText) {
    // The dates cover the Unix epoch, a leap day at its last second, a year's end and the first
    // day of year 1.
    const GameClock::Date dates[] = {
        {1970, 1, 1, 0, 0, 0}, {2024, 2, 29, 23, 59, 59}, {2027, 1, 1, 9, 5, 3}, {2000, 12, 31, 12, 0, 0},
        {1, 1, 1, 0, 0, 0},
    };
    for (const auto& d : dates) {
        const auto ticks = GameClock::FromDate(d);
        ASSERT_TRUE(ticks) << d.year << "-" << d.month << "-" << d.day;
        const auto back = GameClock::ToDate(*ticks);
        EXPECT_TRUE(back.SameDay(d) && back.hour == d.hour && back.minute == d.minute && back.second == d.second)
            << GameClock::FormatDateTime(*ticks);
        EXPECT_EQ(GameClock::ParseDateTime(GameClock::FormatDateTime(*ticks)), ticks);
    }
    EXPECT_EQ(*GameClock::FromDate({1970, 1, 1}), GameClock::kUnixEpochTicks);
    // The stored form is month/day/year; month, day and hour carry no leading zero, minutes and
    // seconds do.
    EXPECT_EQ(GameClock::FormatDateTime(*GameClock::FromDate({2027, 1, 2, 7, 4, 9})), "1/2/2027 7:04:09");
}

TEST_F(GameClockTest, ParsingAcceptsTheStoredAndIsoFormsAndRefusesTheRest) {
    const auto jan2 = *GameClock::FromDate({2027, 1, 2});
    EXPECT_EQ(GameClock::ParseDateTime("2027-01-02"), jan2);
    EXPECT_EQ(GameClock::ParseDateTime("2027-01-02T10:00:00"), jan2 + 10 * 3600 * GameClock::kTicksPerSecond);
    EXPECT_EQ(GameClock::ParseDateTime("2027-01-02 10:00:00"), jan2 + 10 * 3600 * GameClock::kTicksPerSecond);
    // Seconds may be left out: 10:30 is 630 minutes after midnight.
    EXPECT_EQ(GameClock::ParseDateTime("2027-01-02 10:30"), jan2 + 630 * 60 * GameClock::kTicksPerSecond);
    // Refused are impossible days, months and hours, trailing text and a wrong separator, not only
    // text without a date.
    for (const char* bad : {"", "yesterday", "2/30/2027 1:00:00", "2027-13-01", "1/2/2027 24:00:00",
                            "1/2/2027 1:00:00 extra", "2027-01-02X10:00:00"})
        EXPECT_FALSE(GameClock::ParseDateTime(bad)) << bad;
}

TEST_F(GameClockTest, TheClockOptionShiftsOrSetsTheTime) {
    GameClock::nowOverride = *GameClock::FromDate({2027, 1, 1, 12, 0, 0});
    const int64_t base = GameClock::NowTicks();
    ASSERT_TRUE(GameClock::ApplyOption("+1d"));
    EXPECT_EQ(GameClock::offsetTicks, GameClock::kTicksPerDay);
    ASSERT_TRUE(GameClock::ApplyOption("-90m"));
    // A new shift replaces the old one. Added to the earlier day it would have left 22.5 hours
    // instead of minus 90 minutes.
    EXPECT_EQ(GameClock::offsetTicks, -90 * 60 * GameClock::kTicksPerSecond);
    // A shift needs a sign, a whole number and a known unit, and must not be too large.
    for (const char* bad : {"+d", "1d", "+1w", "+1.5d", "+99999999999d", "soon"})
        EXPECT_FALSE(GameClock::ApplyOption(bad)) << bad;
    EXPECT_EQ(GameClock::offsetTicks, -90 * 60 * GameClock::kTicksPerSecond);  // a refused value changes nothing
    // A date and time pins the clock's start there (the real clock goes on from it).
    GameClock::nowOverride.reset();
    ASSERT_TRUE(GameClock::ApplyOption("2030-06-01T08:00:00"));
    const auto now = GameClock::ToDate(GameClock::NowTicks());
    // Only the day is compared, since the clock keeps running from 08:00 while the test goes on.
    EXPECT_TRUE(now.SameDay({2030, 6, 1})) << GameClock::FormatDateTime(GameClock::NowTicks());
    (void)base;
}

}  // namespace
}  // namespace hl
