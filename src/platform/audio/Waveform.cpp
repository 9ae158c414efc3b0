/*
 * Converts waveforms to and from their names; both directions use the same spellings, so a name
 * made by Name parses back to the same waveform. Matching is exact, including case.
 */
#include "platform/audio/Waveform.h"

namespace hl {

std::optional<Waveform> WaveformNames::Parse(const std::string& name) {
    if (name == "sine") return Waveform::Sine;
    if (name == "square") return Waveform::Square;
    if (name == "saw") return Waveform::Saw;
    if (name == "triangle") return Waveform::Triangle;
    if (name == "noise") return Waveform::Noise;
    return std::nullopt;
}

const char* WaveformNames::Name(Waveform wave) {
    switch (wave) {
        case Waveform::Sine:
            return "sine";
        case Waveform::Square:
            return "square";
        case Waveform::Saw:
            return "saw";
        case Waveform::Triangle:
            return "triangle";
        case Waveform::Noise:
            return "noise";
    }
    // Reached only by a value outside the enum, so callers still get a valid string.
    return "sine";
}

}  // namespace hl
