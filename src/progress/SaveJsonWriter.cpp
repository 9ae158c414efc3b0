/*
 * Turns a JSON tree into one compact line of printable ASCII. Append walks the tree depth first
 * and adds everything to the single string that Write hands it. Object keys and string values pass
 * through QuoteText, which takes one code point at a time from NextCodePoint and escapes what may
 * not stand as it is, while floats pass through FloatText. No state is kept between calls.
 */
#include "progress/SaveJsonWriter.h"

#include "platform/engine/Log.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace hl {
namespace {

void AppendUnit(std::string& out, uint32_t unit) {
    static const char* hex = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hex[(unit >> shift) & 0xF];
}

// Decodes one UTF-8 sequence at `i`; returns U+FFFD (and moves one byte) for anything malformed.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    uint32_t cp = 0;
    // The smallest code point that needs this sequence length. A lower result is an overlong form:
    // C0 80 would decode to 0.
    uint32_t min = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        // The bounds test comes first, so a sequence cut off by the end of the text is not read
        // past it. Moving one byte lets the next byte be decoded on its own: E4 41 gives U+FFFD,
        // then "A".
        if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace

std::string SaveJsonWriter::FloatText(float value) {
    if (!std::isfinite(value)) {
        // JSON has no spelling for these; a volume or an amount that went astray is written as 0.
        Log::Warning("save document: a float that is not finite is written as 0");
        return "0";
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the length comes from res.ptr.
    return std::string(buf, res.ptr);
}

std::string SaveJsonWriter::QuoteText(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        const uint32_t cp = NextCodePoint(text, i);
        switch (cp) {
            case '"':
                out += "\\\"";
                // Continues the while loop; a break would only leave the switch and write the
                // character a second time below.
                continue;
            case '\\':
                out += "\\\\";
                continue;
            case '\b':
                out += "\\b";
                continue;
            case '\f':
                out += "\\f";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '\t':
                out += "\\t";
                continue;
            default:
                break;
        }
        if (cp >= 32 && cp <= 126) {
            out += static_cast<char>(cp);
        } else if (cp >= 0x10000) {
            const uint32_t v = cp - 0x10000;
            AppendUnit(out, 0xD800 + (v >> 10));
            AppendUnit(out, 0xDC00 + (v & 0x3FF));
        } else {
            // Also takes the remaining control characters, 127 and U+FFFD.
            AppendUnit(out, cp);
        }
    }
    out += '"';
    return out;
}

std::string SaveJsonWriter::Write(const Json& value) {
    std::string out;
    Append(out, value);
    return out;
}

void SaveJsonWriter::Append(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!first) out += ',';
                first = false;
                out += QuoteText(it.key());
                out += ':';
                Append(out, it.value());
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (!first) out += ',';
                first = false;
                Append(out, element);
            }
            out += ']';
            break;
        }
        case Json::value_t::string:
            out += QuoteText(value.get_ref<const std::string&>());
            break;
        case Json::value_t::boolean:
            out += value.get<bool>() ? "true" : "false";
            break;
        case Json::value_t::number_integer:
            out += std::to_string(value.get<int64_t>());
            break;
        case Json::value_t::number_unsigned:
            out += std::to_string(value.get<uint64_t>());
            break;
        case Json::value_t::number_float:
            // The document holds doubles. Narrowing first lets 0.699999988079071, the double made
            // from the float 0.7, come out as 0.7.
            out += FloatText(static_cast<float>(value.get<double>()));
            break;
        default:
            // Reached by null, and by binary or discarded values, which have no text form here.
            out += "null";
            break;
    }
}

}  // namespace hl
