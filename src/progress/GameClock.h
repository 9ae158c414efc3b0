#pragma once
// The game's one clock for everything that counts days or wall-clock time: the stamina clock, the
// daily missions, the sign-in calendar. Local wall-clock time in 100-nanosecond ticks from
// 0001-01-01 00:00. Tests pin it (nowOverride); the command line moves it (--clock), so a headless
// run can be started "tomorrow".
#include <cstdint>
#include <optional>
#include <string>

namespace hl {

class GameClock {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // Ticks from 0001-01-01 00:00 to 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

    // Now, in ticks of local wall-clock time: nowOverride when set, else the device's clock plus the
    // offset.
    static int64_t NowTicks();
    static inline std::optional<int64_t> nowOverride;
    static inline int64_t offsetTicks = 0;

    struct Date {
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
        bool SameDay(const Date& o) const { return year == o.year && month == o.month && day == o.day; }
    };
    static Date ToDate(int64_t ticks);
    // Ticks of a calendar date; nullopt for a date that does not exist (2 30, 13 1, hour 24...).
    static std::optional<int64_t> FromDate(const Date& d);

    // The stored text of a date and time: "M/d/yyyy H:mm:ss" (month, day, year, 24-hour time), the
    // general date-and-time format of the invariant culture. ParseDateTime also reads "yyyy-MM-dd",
    // "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-ddTHH:mm:ss"; anything else (or an impossible date) is nullopt.
    static std::string FormatDateTime(int64_t ticks);
    static std::optional<int64_t> ParseDateTime(const std::string& text);

    // The --clock value: a shift ("+1d", "-12h", "+90m", "+30s", whole numbers) or a local date and time
    // as ParseDateTime reads it. Sets offsetTicks; false (nothing changed) when the text is neither.
    static bool ApplyOption(const std::string& text);
};

}  // namespace hl
