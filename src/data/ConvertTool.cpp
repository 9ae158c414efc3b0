/*
 * Converts cell text to int, float, bool or string and back, and cuts delimited text into pieces.
 * The number overloads of TryParse strip outer white space and one sign, then require all the
 * remaining text to belong to the number, so "12x" fails instead of giving 12. An overload that
 * returns false leaves out as it was. ThrowFormat builds the error for the throwing Parse template
 * in the header.
 */
#include "data/ConvertTool.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace hl {

namespace {

// The range runs from tab to CR, codes 9 to 13, so LF is included. The test does not depend on the
// locale.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, which bytes from 0x80 up
        // can be as plain char, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

bool ConvertTool::TryParse(std::string_view text, int& out) {
    text = TrimSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blank text or a lone sign must stop here, or the loop would run zero times and report 0.
    if (text.empty()) return false;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        // Checking after each digit keeps value far from overflowing long long, however long the
        // text is. The + 1 lets the magnitude of the lowest int through: "-2147483648" is
        // accepted, while "2147483648" passes here and fails the range check below.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(value);
    return true;
}

bool ConvertTool::TryParse(std::string_view text, float& out) {
    text = TrimSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf", "nan" and a second sign; none of them is a number in a table.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return false;
    float value = 0.0f;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The end check rejects trailing text such as "1.5x".
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = negative ? -value : value;
    return true;
}

bool ConvertTool::TryParse(std::string_view text, bool& out) {
    text = TrimSpace(text);
    if (EqualsIgnoreCase(text, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoreCase(text, "false")) {
        out = false;
        return true;
    }
    return false;
}

bool ConvertTool::TryParse(std::string_view text, std::string& out) {
    out.assign(text);
    return true;
}

std::string ConvertTool::ToText(int value) {
    return std::to_string(value);
}

std::string ConvertTool::ToText(float value) {
    char buffer[32];
    // Seven digits do not always round-trip: 16777216 becomes "1.677722E+07".
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    std::string text = buffer;
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string ConvertTool::ToText(bool value) {
    return value ? "True" : "False";
}

std::string ConvertTool::ToText(const std::string& value) {
    return value;
}

std::vector<std::string> ConvertTool::Split(std::string_view text, char split) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(split, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        // "3||8" gives "3", "" and "8". After a trailing separator start equals the text size,
        // where substr is still valid and gives the last empty piece.
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

void ConvertTool::ThrowFormat(std::string_view text, const char* typeName) {
    throw FormatError("\"" + std::string(text) + "\" is not a valid " + typeName);
}

}  // namespace hl
