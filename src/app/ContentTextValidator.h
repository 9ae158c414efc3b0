#pragma once
// The texts the content shows: every table cell and every string of a template must be well-formed
// UTF-8 without control characters, and every character must be in the game's font (one the font lacks
// is drawn as an empty box). A written "\n" turns into a line break only in the tutorial's texts; anywhere
// else it would show as a backslash and an n.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hl {

class ContentTextValidator {
  public:
    // Reads Data/ afresh from the assets and goes through the templates as loaded, checking them with
    // the given font file (the game's font when empty); one line per problem, naming the file, row or template path, and column
    // or field. Without any font the characters are not checked, and a warning says so.
    static void Validate(std::vector<std::string>& problems, const std::filesystem::path& font = {});

    // What is wrong with one text ("" when nothing is), asking `hasGlyph` about each character past
    // ASCII. `lineBreaks` allows real line breaks (a template's "\n" escape); `escapes` allows the
    // written two characters "\n".
    static std::string Check(std::string_view text, bool lineBreaks, bool escapes,
                             const std::function<bool(char32_t)>& hasGlyph);

    // The code point at `at`, moving `at` past it; -1 for a malformed, overlong or truncated sequence
    // or a surrogate (then `at` moves one byte).
    static long DecodeOne(std::string_view text, size_t& at);
};

}  // namespace hl
