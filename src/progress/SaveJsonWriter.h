#pragma once
// The exact text form of the save document. The file format is ours and fixed: no white space, integers
// in plain decimal, floats (32-bit) in their shortest round-trip form (a whole float has no decimal
// point, so 1.0 is written 1), true/false, and text where only the printable ASCII characters 32-126
// stand as they are; quote and backslash get a backslash, \b \f \n \r \t their short escapes, and every
// other character (Chinese included) a \u escape with four lower-case hexadecimal digits (UTF-16 units,
// so characters beyond the first plane take two). Object keys keep their order.
#include <nlohmann/json.hpp>

#include <string>

namespace hl {

class SaveJsonWriter {
  public:
    using Json = nlohmann::ordered_json;

    static std::string Write(const Json& value);
    // The shortest text that reads back as the same 32-bit float ("1", "0.7", "1e+20").
    static std::string FloatText(float value);
    // A JSON string literal, quotes included, escaped as above. Broken UTF-8 becomes U+FFFD.
    static std::string QuoteText(const std::string& text);

  private:
    static void Append(std::string& out, const Json& value);
};

}  // namespace hl
