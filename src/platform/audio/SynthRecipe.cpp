/*
 * Works out how long a recipe sounds, from its notes or its layers.
 */
#include "platform/audio/SynthRecipe.h"

#include <algorithm>

namespace hl {

float SynthTrack::TotalBeats() const {
    float beats = 0.0f;
    for (const SynthNote& n : notes)
        beats += n.beats;
    return beats;
}

float SynthRecipe::Length() const {
    float length = 0.0f;
    if (IsSequence()) {
        for (const SynthTrack& t : tracks)
            length = std::max(length, t.TotalBeats());
        // The longest track decides: 8 beats at 120 bpm last 8 * 60 / 120 = 4 seconds.
        return bpm > 0.0f ? length * 60.0f / bpm : 0.0f;
    }
    for (const SynthLayer& l : layers)
        length = std::max(length, l.delay + l.duration);
    return length;
}

}  // namespace hl
