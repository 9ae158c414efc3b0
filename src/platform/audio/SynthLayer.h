#pragma once
// One voice of a sound recipe: an oscillator with a pitch sweep, vibrato, an envelope, a simple
// low-pass and an optional soft drive. A one-shot sound is a few layers mixed; a music track plays
// its layer once per note.
#include "platform/audio/Envelope.h"
#include "platform/audio/Waveform.h"

namespace hl {

struct SynthLayer {
    Waveform wave = Waveform::Sine;
    float freq = 440.0f;     // Hz at the start
    float freqEnd = 440.0f;  // Hz at the end; the sweep is exponential
    float duty = 0.5f;       // square waves only
    float duration = 0.2f;   // seconds, release included
    float delay = 0.0f;      // seconds before the layer starts
    float gain = 1.0f;
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    float lowpass = 0.0f;       // cut-off in Hz at the start; 0 is no filter
    float lowpassEnd = 0.0f;    // cut-off at the end (0: the same as lowpass)
    float drive = 0.0f;         // soft saturation; 0 is clean
    Envelope envelope;
};

}  // namespace hl
