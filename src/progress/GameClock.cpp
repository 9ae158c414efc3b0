/*
 * Keeps time as one count of 100-nanosecond ticks and converts it to calendar fields and text and
 * back. NowTicks is the source: nowOverride replaces its result outright, while offsetTicks is
 * added to the device's local time. Formatting goes through ToDate and parsing ends in FromDate,
 * so impossible dates are turned away in one place. ApplyOption turns a command line text into an
 * offset, using ParseDateTime for the absolute form.
 */
#include "progress/GameClock.h"

#include <chrono>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace hl {

namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Shift to a year starting in March so the leap day is the year's last.
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is moved down by 399 first to land in the
    // right 400-year era.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Months count from March as 0, and the fraction yields the days before each: 1 April gives
    // (153 + 2) / 5 = 31, 1 January gives (1530 + 2) / 5 = 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // era * 146097 + doe - 719468 counts from 1970-01-01; 719162 days lie between 0001-01-01 and then.
    return era * 146097 + doe - 719468 + 719162;
}

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table, so it must be 1 to 12; FromDate tests it before calling.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && LeapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

int64_t GameClock::NowTicks() {
    if (nowOverride) return *nowOverride;
    const auto now = std::chrono::system_clock::now();
    const int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    // Whole seconds serve only the zone lookup; the finer part stays in micros. The zone offset
    // belongs to this very instant, so daylight saving is included.
    const std::time_t t = static_cast<std::time_t>(micros / 1'000'000);
    std::tm local{};
    localtime_r(&t, &local);
    const int64_t zone = static_cast<int64_t>(local.tm_gmtoff);
    return kUnixEpochTicks + micros * 10 + zone * kTicksPerSecond + offsetTicks;
}

GameClock::Date GameClock::ToDate(int64_t ticks) {
    int64_t secs = ticks / kTicksPerSecond;
    // Rounds down for times before year 1: tick -1 becomes second -1, which the next steps turn
    // into 23:59:59 of the previous day.
    if (ticks < 0 && ticks % kTicksPerSecond) --secs;
    int64_t days = secs / 86'400;
    int64_t rest = secs % 86'400;
    if (rest < 0) { rest += 86'400; --days; }
    // Back from days since 0001-01-01 to a civil date.
    const int64_t z = days - 719162 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On an era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399, not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    Date d;
    d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // The internal year starts in March, so January and February belong to the next calendar year.
    d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2));
    d.hour = static_cast<int>(rest / 3600);
    d.minute = static_cast<int>(rest / 60 % 60);
    d.second = static_cast<int>(rest % 60);
    return d;
}

std::optional<int64_t> GameClock::FromDate(const Date& d) {
    if (d.year < 1 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > DaysInMonth(d.year, d.month) || d.hour < 0 || d.hour > 23 || d.minute < 0 || d.minute > 59 ||
        d.second < 0 || d.second > 59)
        return std::nullopt;
    const int64_t days = DaysFromCivil(d.year, d.month, d.day);
    return (days * 86'400 + d.hour * 3600 + d.minute * 60 + d.second) * kTicksPerSecond;
}

std::string GameClock::FormatDateTime(int64_t ticks) {
    const Date d = ToDate(ticks);
    char buf[40];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d", d.month, d.day, d.year, d.hour, d.minute,
                  d.second);
    return buf;
}

// Tries each format in turn. %n records how many characters were consumed, and comparing that with
// the length refuses trailing text. The fields are reset between tries because a failed scan can
// leave some filled: "2024-03-05" puts 20 in the month before the first pattern fails.
std::optional<int64_t> GameClock::ParseDateTime(const std::string& text) {
    Date d;
    int used = 0;
    const char* s = text.c_str();
    const int n = static_cast<int>(text.size());
    auto whole = [&](int fields, int expected) { return fields == expected && used == n; };
    // "M/d/yyyy H:mm:ss"
    if (std::sscanf(s, "%2d/%2d/%4d %2d:%2d:%2d%n", &d.month, &d.day, &d.year, &d.hour, &d.minute, &d.second,
                    &used) == 6 && used == n)
        return FromDate(d);
    d = Date{};
    used = 0;
    if (std::sscanf(s, "%4d-%2d-%2d%n", &d.year, &d.month, &d.day, &used) == 3 && used == n) return FromDate(d);
    d = Date{};
    used = 0;
    // The separator is matched but not stored, so it does not count among the six fields.
    const int f = std::sscanf(s, "%4d-%2d-%2d%*1[ T]%2d:%2d:%2d%n", &d.year, &d.month, &d.day, &d.hour,
                              &d.minute, &d.second, &used);
    if (whole(f, 6)) return FromDate(d);
    d = Date{};
    used = 0;
    const int g = std::sscanf(s, "%4d-%2d-%2d%*1[ T]%2d:%2d%n", &d.year, &d.month, &d.day, &d.hour, &d.minute, &used);
    if (whole(g, 5)) return FromDate(d);
    return std::nullopt;
}

bool GameClock::ApplyOption(const std::string& text) {
    if (text.size() >= 3 && (text[0] == '+' || text[0] == '-')) {
        const char unit = text.back();
        int64_t per = 0;
        if (unit == 'd') per = kTicksPerDay;
        if (unit == 'h') per = 3600 * kTicksPerSecond;
        if (unit == 'm') per = 60 * kTicksPerSecond;
        if (unit == 's') per = kTicksPerSecond;
        int64_t count = 0;
        const char* first = text.data() + 1;
        const char* last = text.data() + text.size() - 1;
        const auto [end, ec] = std::from_chars(first, last, count);
        // Up to about 270 years either way, so the product cannot overflow.
        if (per == 0 || ec != std::errc() || end != last || count > 100'000'000 / (per / kTicksPerSecond))
            return false;
        offsetTicks = (text[0] == '-' ? -count : count) * per;
        return true;
    }
    const auto at = ParseDateTime(text);
    if (!at) return false;
    // Both settings must be cleared before NowTicks is called, so that the difference is taken
    // against the plain device time. The clock then runs on from the given moment.
    nowOverride.reset();
    offsetTicks = 0;
    offsetTicks = *at - NowTicks();
    return true;
}

}  // namespace hl
