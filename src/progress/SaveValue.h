#pragma once
// Reading values of the save document. "Exact" reads want the document's own kind (an integer that fits
// 32 bits, a boolean); "parsed" reads take the value's text form (text as it is, numbers in decimal,
// booleans as "True"/"False") and parse it, so "7", 7 and 7.0 all read as the integer or float 7.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hl {

class SaveValue {
  public:
    using Json = nlohmann::ordered_json;

    static std::optional<int> ExactInt(const Json& v);
    static std::optional<bool> ExactBool(const Json& v);
    // A whole number beyond the 32-bit range (a stock edited up, or written by a build with wider
    // counts), clamped to the nearest limit; nothing for anything else. Reading it as the default instead
    // would let the next change overwrite the stock with default + n.
    static std::optional<int> ClampedWhole(const Json& v);
    // The same for the text form of a parsed integer ("3000000000").
    static std::optional<int> ClampedWholeText(std::string_view text);

    // Text, numbers and booleans have a text form; null, objects and lists do not.
    static std::optional<std::string> TextForm(const Json& v);

    // Surrounding white space is allowed, as is a leading sign; nothing else.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<int64_t> ParseLong(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    // "True" or "False" in any letter case.
    static std::optional<bool> ParseBool(std::string_view text);

    // A short readable form of a value for error messages.
    static std::string Describe(const Json& v);
};

}  // namespace hl
