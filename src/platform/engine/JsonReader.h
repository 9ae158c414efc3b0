#pragma once
// Every JSON document the game reads (preferences, settings, the save, templates, the audio container,
// host settings) is parsed here. A document nested deeper than kMaxDepth is refused before the JSON
// library sees it: the library copies, compares and writes documents recursively, so a file of a hundred
// thousand brackets (damage, or a hostile edit) would overflow the stack on every start. A refused
// document is unreadable like any broken one; its owner sets it aside or leaves it out and goes on.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace hl {

class JsonReader {
  public:
    // Far beyond any document we write (the save is three levels deep, templates a few dozen).
    static constexpr int kMaxDepth = 512;

    // The byte offset of the bracket that opens level maxDepth + 1, counting "[" and "{" outside
    // strings; nothing when the text stays within maxDepth levels. Cheap: one pass, no allocation.
    static std::optional<size_t> TooDeepAt(std::string_view text, int maxDepth = kMaxDepth);

    // The parsed document, or nothing when the text is not JSON or nests too deep; `why` then receives
    // the reason with its position. Never throws.
    template <typename J = nlohmann::ordered_json>
    static std::optional<J> Parse(std::string_view text, std::string* why = nullptr);

  private:
    static std::string TooDeepMessage(size_t at);
};

template <typename J>
std::optional<J> JsonReader::Parse(std::string_view text, std::string* why) {
    if (auto at = TooDeepAt(text)) {
        if (why) *why = TooDeepMessage(*at);
        return std::nullopt;
    }
    J doc = J::parse(text.begin(), text.end(), nullptr, false);
    if (!doc.is_discarded()) return doc;
    if (why) {
        // Only a broken document pays for the second pass that names the position of the fault.
        try {
            [[maybe_unused]] const J again = J::parse(text.begin(), text.end());
            *why = "not valid JSON";
        } catch (const typename J::exception& e) {
            *why = e.what();
        }
    }
    return std::nullopt;
}

}  // namespace hl
