/*
 * Turns JSON values and their text forms into typed values, with an empty optional as the answer
 * when a value does not fit. The exact reads look at the stored JSON kind, while the parsed reads
 * work on text such as TextForm returns. The clamped reads complement both: they answer only for
 * whole numbers outside the 32-bit range, so an empty result from them can also mean that the
 * number fits. Nothing is kept between calls.
 */
#include "progress/SaveValue.h"

#include "data/ConvertTool.h"
#include "progress/SaveJsonWriter.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace hl {
namespace {

std::string_view TrimSaveText(std::string_view s) {
    const auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

// The 64-bit time stamps; the same rules as the tables' int cells.
std::optional<int64_t> ParseWhole(std::string_view text) {
    // from_chars takes a leading minus but no plus, so one plus is removed by hand. The test after
    // that refuses a second sign: "+5" gives 5, while "++5" and "+-5" give nothing.
    text = TrimSaveText(text);
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
    int64_t value{};
    auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: ec reports an overflow or a missing number, and ptr shows whether
    // text was left over, as in "12a".
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> SaveValue::ExactInt(const Json& v) {
    // The library's is_number_integer is also true for unsigned values, so those are excluded here
    // and compared as uint64_t in the other branch. The JSON reader stores whole numbers without a
    // minus as unsigned.
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const auto n = v.get<int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    } else if (v.is_number_unsigned()) {
        const auto n = v.get<uint64_t>();
        if (n <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(n);
    }
    return std::nullopt;
}

std::optional<int> SaveValue::ClampedWhole(const Json& v) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // Unsigned has to be tested first: a value above the int64_t range read as signed would turn
    // negative and clamp to the wrong end. 3000000000 gives 2147483647, and 12 gives nothing
    // because it needs no clamping.
    if (v.is_number_unsigned()) {
        if (v.get<uint64_t>() > static_cast<uint64_t>(kMax)) return kMax;
    } else if (v.is_number_integer()) {
        const auto n = v.get<int64_t>();
        if (n > kMax) return kMax;
        if (n < kMin) return kMin;
    } else if (v.is_number_float()) {
        // Digits beyond 64 bits come back from the JSON reader as a float.
        const double d = v.get<double>();
        // A fraction such as 2.5 is not a whole number and gives nothing, whereas 1e20 equals its
        // floor and goes on to the limits.
        if (std::isnan(d) || d != std::floor(d)) return std::nullopt;
        if (d > kMax) return kMax;
        if (d < kMin) return kMin;
    }
    return std::nullopt;
}

std::optional<int> SaveValue::ClampedWholeText(std::string_view text) {
    text = TrimSaveText(text);
    const bool negative = !text.empty() && text.front() == '-';
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    // With only digits left after one optional sign, the parse below can fail for no reason but
    // size, which lets the sign alone choose the limit.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const auto n = ParseWhole(text);  // nothing only when even 64 bits do not hold it
    // "3000000000" parses and is above the maximum; twenty nines do not parse and have no minus,
    // so both give the maximum. Twenty nines with a minus fall through to the next line and give
    // the minimum.
    if (n ? *n > std::numeric_limits<int>::max() : !negative) return std::numeric_limits<int>::max();
    if (n ? *n < std::numeric_limits<int>::min() : negative) return std::numeric_limits<int>::min();
    return std::nullopt;
}

std::optional<bool> SaveValue::ExactBool(const Json& v) {
    if (v.is_boolean()) return v.get<bool>();
    return std::nullopt;
}

std::optional<std::string> SaveValue::TextForm(const Json& v) {
    switch (v.type()) {
        case Json::value_t::string:
            return v.get<std::string>();
        case Json::value_t::boolean:
            return std::string(v.get<bool>() ? "True" : "False");
        case Json::value_t::number_integer:
            return std::to_string(v.get<int64_t>());
        case Json::value_t::number_unsigned:
            return std::to_string(v.get<uint64_t>());
        case Json::value_t::number_float:
            // Narrowing to 32 bits comes first so that the shortest text is that of the float: 0.7
            // gives "0.7", and 7.0 gives "7" without a decimal point.
            return SaveJsonWriter::FloatText(static_cast<float>(v.get<double>()));
        default:
            return std::nullopt;
    }
}

std::optional<int> SaveValue::ParseInt(std::string_view text) {
    int v = 0;
    if (!ConvertTool::TryParse(text, v)) return std::nullopt;
    return v;
}

std::optional<int64_t> SaveValue::ParseLong(std::string_view text) {
    return ParseWhole(text);
}

std::optional<float> SaveValue::ParseFloat(std::string_view text) {
    float v = 0;
    if (!ConvertTool::TryParse(text, v)) return std::nullopt;
    return v;
}

std::optional<bool> SaveValue::ParseBool(std::string_view text) {
    bool v = false;
    if (!ConvertTool::TryParse(text, v)) return std::nullopt;
    return v;
}

std::string SaveValue::Describe(const Json& v) {
    if (v.is_null()) return "nothing";
    std::string s = SaveJsonWriter::Write(v);
    // 57 characters and three dots make 60. The writer's output is plain ASCII, so the cut cannot
    // split a multi-byte character.
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

}  // namespace hl
