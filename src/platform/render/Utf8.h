#pragma once
// Walking UTF-8 text one character at a time (wrapping, glyph runs).
#include <cstddef>

namespace hl {

// The byte length of the UTF-8 sequence that starts with this byte; 1 for a stray or malformed byte,
// so a walk over broken text still moves on.
constexpr std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    return 1;
}

}  // namespace hl
