#pragma once
// The oscillator shapes of the sound synthesiser.
#include <optional>
#include <string>

namespace hl {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

class WaveformNames {
  public:
    // "sine", "square", "saw", "triangle", "noise"; anything else is no waveform.
    static std::optional<Waveform> Parse(const std::string& name);
    static const char* Name(Waveform wave);
};

}  // namespace hl
