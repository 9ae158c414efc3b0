#pragma once
// How one sound item is made: either layers mixed into a one-shot sound, or tracks of notes at a tempo
// that form a loop. A looping recipe's tails wrap round to its start, so the loop has no seam.
#include "platform/audio/SynthLayer.h"
#include "platform/audio/SynthTrack.h"

#include <cstdint>
#include <vector>

namespace hl {

struct SynthRecipe {
    std::vector<SynthLayer> layers;
    std::vector<SynthTrack> tracks;
    float bpm = 120.0f;
    bool loop = false;
    uint32_t seed = 1;  // noise is fixed per item so every start-up renders the same sound

    bool IsSequence() const { return !tracks.empty(); }
    // Seconds of sound this recipe renders to.
    float Length() const;
};

}  // namespace hl
