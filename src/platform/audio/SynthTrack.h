#pragma once
// A line of a music loop: a layer played once per note. Notes are pitches ("C4", "F#3", "Bb2"),
// chords ("C4+E4+G4"), hits that keep the layer's own pitch ("x"), or rests ("-"), each lasting a
// number of beats.
#include "platform/audio/SynthLayer.h"

#include <vector>

namespace hl {

struct SynthNote {
    std::vector<float> freqs;  // empty for a rest; the layer's own pitch for a hit
    float beats = 1.0f;
};

struct SynthTrack {
    SynthLayer voice;  // duration is taken from each note; envelope.release is the tail after it
    std::vector<SynthNote> notes;
    float TotalBeats() const;
};

}  // namespace hl
