#pragma once
// Delimited cell text to typed arrays and back. Table cells hold lists such as "3|5|8"; this is the one
// place that knows how a piece of text becomes an int, a float, a bool or a string, so the tables and the
// save data agree on it.
//
// An "absent" array (no text at all) is std::nullopt and differs from an empty one: the empty string reads
// as std::nullopt, while "|" reads as two empty pieces. A piece that does not convert throws FormatError;
// callers that must not stop use the Try forms.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hl {

// Thrown when text is not a valid value of the wanted type.
class FormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class ConvertTool {
  public:
    // int: optional white space around, optional sign, decimal digits, within the int range.
    static bool TryParse(std::string_view text, int& out);
    // float: optional white space around, optional sign, digits with "." as the decimal point, optional
    // exponent; must be finite and within the float range.
    static bool TryParse(std::string_view text, float& out);
    // bool: "True" or "False" in any letter case, optional white space around.
    static bool TryParse(std::string_view text, bool& out);
    // string: the text itself, untouched.
    static bool TryParse(std::string_view text, std::string& out);

    // Throws FormatError naming the text and the wanted type.
    template <typename T>
    static T Parse(std::string_view text);

    // Text forms: ints in plain decimal, floats in general form with at most 7 significant digits
    // ("0.5", "12", "1E-05"), bools as "True"/"False", strings as they are.
    static std::string ToText(int value);
    static std::string ToText(float value);
    static std::string ToText(bool value);
    static std::string ToText(const std::string& value);
    static std::string ToText(const char* value) { return value ? value : ""; }

    // std::nullopt for empty text; otherwise the text cut at every split character (empty pieces kept,
    // nothing trimmed) and each piece converted. Throws FormatError for a piece that does not convert.
    template <typename T>
    static std::optional<std::vector<T>> StringToAnyTypeArray(const std::string& str, char split);
    // The same; lists and arrays are both vectors here.
    template <typename T>
    static std::optional<std::vector<T>> StringToAnyTypeList(const std::string& str, char split);
    // Never throws: std::nullopt for empty text or for a piece that does not convert (badPiece, when given,
    // receives the index of the first such piece, or -1).
    template <typename T>
    static std::optional<std::vector<T>> TryStringToAnyTypeArray(const std::string& str, char split,
                                                                 int* badPiece = nullptr);

    // The text forms joined with split between neighbours; "" for an empty array, std::nullopt for an
    // absent one.
    template <typename T>
    static std::string AnyTypeArrayToString(const std::vector<T>& tArray, const std::string& split);
    template <typename T>
    static std::optional<std::string> AnyTypeArrayToString(const std::optional<std::vector<T>>& tArray,
                                                           const std::string& split);

    // A new array: the old elements in order followed by newItem; an absent array gives {newItem}.
    template <typename T>
    static std::vector<T> AnyTypeArrayAddItem(const std::vector<T>& array, const T& newItem);
    template <typename T>
    static std::vector<T> AnyTypeArrayAddItem(const std::optional<std::vector<T>>& array, const T& newItem);

    // The text cut at every split character, empty pieces kept; "" gives one empty piece.
    static std::vector<std::string> Split(std::string_view text, char split);

  private:
    [[noreturn]] static void ThrowFormat(std::string_view text, const char* typeName);
    static const char* TypeName(const int*) { return "int"; }
    static const char* TypeName(const float*) { return "float"; }
    static const char* TypeName(const bool*) { return "bool"; }
    static const char* TypeName(const std::string*) { return "string"; }
};

template <typename T>
T ConvertTool::Parse(std::string_view text) {
    T value{};
    if (!TryParse(text, value)) ThrowFormat(text, TypeName(static_cast<const T*>(nullptr)));
    return value;
}

template <typename T>
std::optional<std::vector<T>> ConvertTool::StringToAnyTypeArray(const std::string& str, char split) {
    if (str.empty()) return std::nullopt;
    std::vector<T> result;
    for (const std::string& piece : Split(str, split))
        result.push_back(Parse<T>(piece));
    return result;
}

template <typename T>
std::optional<std::vector<T>> ConvertTool::StringToAnyTypeList(const std::string& str, char split) {
    return StringToAnyTypeArray<T>(str, split);
}

template <typename T>
std::optional<std::vector<T>> ConvertTool::TryStringToAnyTypeArray(const std::string& str, char split,
                                                                   int* badPiece) {
    if (badPiece) *badPiece = -1;
    if (str.empty()) return std::nullopt;
    std::vector<std::string> pieces = Split(str, split);
    std::vector<T> result(pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
        T value{};
        if (!TryParse(pieces[i], value)) {
            if (badPiece) *badPiece = static_cast<int>(i);
            return std::nullopt;
        }
        result[i] = std::move(value);
    }
    return result;
}

template <typename T>
std::string ConvertTool::AnyTypeArrayToString(const std::vector<T>& tArray, const std::string& split) {
    std::string text;
    for (size_t i = 0; i < tArray.size(); ++i) {
        if (i > 0) text += split;
        text += ToText(tArray[i]);
    }
    return text;
}

template <typename T>
std::optional<std::string> ConvertTool::AnyTypeArrayToString(const std::optional<std::vector<T>>& tArray,
                                                             const std::string& split) {
    if (!tArray) return std::nullopt;
    return AnyTypeArrayToString(*tArray, split);
}

template <typename T>
std::vector<T> ConvertTool::AnyTypeArrayAddItem(const std::vector<T>& array, const T& newItem) {
    std::vector<T> result;
    result.reserve(array.size() + 1);
    result.insert(result.end(), array.begin(), array.end());
    result.push_back(newItem);
    return result;
}

template <typename T>
std::vector<T> ConvertTool::AnyTypeArrayAddItem(const std::optional<std::vector<T>>& array,
                                                const T& newItem) {
    if (!array) return {newItem};
    return AnyTypeArrayAddItem(*array, newItem);
}

}  // namespace hl
