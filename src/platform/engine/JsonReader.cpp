#include "platform/engine/JsonReader.h"

namespace hl {

std::optional<size_t> JsonReader::TooDeepAt(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > maxDepth) return i;
                break;
            case ']':
            case '}':
                // A closing bracket too many is a syntax error the parser reports itself.
                if (--depth < 0) return std::nullopt;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

std::string JsonReader::TooDeepMessage(size_t at) {
    return "nested deeper than " + std::to_string(kMaxDepth) + " levels (at byte " + std::to_string(at) + ")";
}

}  // namespace hl
