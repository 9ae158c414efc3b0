/*
 * Turns a recipe into one buffer of mono samples by adding voices on top of each other. Render
 * sizes the buffer from the recipe's length, then either adds one voice per layer or lets
 * RenderSequence place one voice per note pitch. Both paths end in AddVoice, which runs
 * oscillator, filter, drive and envelope sample by sample and sums into the buffer. Normalise
 * comes last, because the peak is known only once the voices are mixed. Nothing is kept between
 * renders, so the same recipe and sample rate give the same samples.
 */
#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hl {

namespace {
constexpr float kSynthTwoPi = 2.0f * std::numbers::pi_v<float>;

// Smooths the jump of a saw or square edge over one sample, which keeps high notes from buzzing with
// aliases.
float PolyBlep(float t, float dt) {
    // Just after the edge the correction climbs from -1 to 0 over one step. With dt = 0 neither
    // branch is taken, so there is no division by zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    // Just before the edge it climbs from 0 to +1, so a rising edge from -1 to +1 meets at 0 from
    // both sides.
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Synthesis noise has its own generator: sounds must not draw from the game's random source, or
// loading the sounds would change what a seeded run does.
class NoiseSource {
  public:
    // A zero state would stay zero through the shifts and xors below, so seed 0 is replaced.
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Maps the 32-bit state onto -1 to 1.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    uint32_t state_;
};

float Oscillate(Waveform wave, float phase, float dt, float duty, NoiseSource& noise) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kSynthTwoPi * phase);
        case Waveform::Square: {
            float v = phase < duty ? 1.0f : -1.0f;
            v += PolyBlep(phase, dt);
            // The falling edge sits at duty, so the phase is shifted to put it at 0: with duty
            // 0.25, phase 0.25 gives fmod(1.0, 1), which is 0. It is subtracted because this edge
            // goes down.
            v -= PolyBlep(std::fmod(phase + 1.0f - duty, 1.0f), dt);
            return v;
        }
        case Waveform::Saw:
            return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
        case Waveform::Triangle:
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case Waveform::Noise:
            return noise.Next();
    }
    return 0.0f;
}

// Moves in equal ratios, as pitch is heard: from 400 to 100, x = 0.5 gives 200. An end that is not
// above zero has no ratio, so the start value is held.
float Sweep(float from, float to, float x) {
    if (from <= 0.0f || to <= 0.0f || from == to) return from;
    return from * std::pow(to / from, x);
}
}  // namespace

size_t Synthesizer::FrameCount(const SynthRecipe& recipe) const {
    // Rounds up so a last fraction of a sample still gets a place.
    return static_cast<size_t>(std::ceil(recipe.Length() * static_cast<float>(sampleRate_)));
}

std::vector<float> Synthesizer::Render(const SynthRecipe& recipe) const {
    size_t total = FrameCount(recipe);
    std::vector<float> out(total, 0.0f);
    if (total == 0) return out;
    if (recipe.IsSequence()) {
        RenderSequence(recipe, out);
    } else {
        uint32_t seed = recipe.seed;
        for (const SynthLayer& l : recipe.layers) {
            size_t start = static_cast<size_t>(l.delay * static_cast<float>(sampleRate_));
            AddVoice(l, l.freq, l.freqEnd, l.duration, start, recipe.loop, seed, out);
            // Each layer gets another seed; with a shared one, two noise layers would be the same
            // signal.
            seed = seed * 1664525u + 1013904223u;
        }
    }
    Normalise(out);
    return out;
}

void Synthesizer::RenderSequence(const SynthRecipe& recipe, std::vector<float>& out) const {
    const float beatSeconds = 60.0f / recipe.bpm;
    const float loopBeats = recipe.Length() / beatSeconds;
    uint32_t seed = recipe.seed;
    for (const SynthTrack& track : recipe.tracks) {
        const float trackBeats = track.TotalBeats();
        // A track without beats would never advance base in the loop below.
        if (trackBeats <= 0.0f) continue;
        // The voice's slide is kept as a ratio and applied to each note: a voice going from 200 to
        // 100 Hz makes a 440 Hz note fall to 220.
        const float ratio = track.voice.freq > 0.0f ? track.voice.freqEnd / track.voice.freq : 1.0f;
        // A short pattern repeats until the longest track's loop is full.
        for (float base = 0.0f; base < loopBeats - 1e-4f; base += trackBeats) {
            float beat = base;
            for (const SynthNote& note : track.notes) {
                // The small margin absorbs float rounding, so a loop length of 16.00001 beats does
                // not start an extra note at beat 16.
                if (beat >= loopBeats - 1e-4f) break;
                size_t start =
                    static_cast<size_t>(std::lround(beat * beatSeconds * static_cast<float>(sampleRate_)));
                // The release is added to the note's own time, so tails overlap the next note: one
                // beat at 120 bpm with a 0.2 s release lasts 0.7 s.
                float length = note.beats * beatSeconds + track.voice.envelope.release;
                // A chord starts one voice per pitch at the same sample; a rest starts none, but
                // its beats still count.
                for (float f : note.freqs) {
                    AddVoice(track.voice, f, f * ratio, length, start, recipe.loop, seed, out);
                    seed = seed * 1664525u + 1013904223u;
                }
                beat += note.beats;
            }
        }
    }
}

void Synthesizer::AddVoice(const SynthLayer& layer, float freq, float freqEnd, float duration, size_t start,
                           bool wrap, uint32_t seed, std::vector<float>& out) const {
    const float sr = static_cast<float>(sampleRate_);
    const size_t count = static_cast<size_t>(duration * sr);
    const size_t size = out.size();
    // Keeps the divisions by steps and the modulo by size below away from zero.
    if (count == 0 || size == 0) return;
    NoiseSource noise(seed);
    // Exponential sweeps advance by a constant factor per sample; the filter's coefficient is only
    // worked out every few samples, which no ear can tell from every sample.
    constexpr size_t kFilterBlock = 32;
    const double steps = static_cast<double>(count);
    const float freqStep =
        Sweep(1.0f, freqEnd > 0.0f && freq > 0.0f ? freqEnd / freq : 1.0f, 1.0f / float(steps));
    const float lowEnd = layer.lowpassEnd > 0.0f ? layer.lowpassEnd : layer.lowpass;
    const float cutStep =
        layer.lowpass > 0.0f ? Sweep(1.0f, lowEnd / layer.lowpass, float(kFilterBlock) / float(steps)) : 1.0f;
    const bool vibrato = layer.vibratoDepth > 0.0f && layer.vibratoRate > 0.0f;
    // The shaped value of a full-scale input; dividing by it keeps an input of 1 at 1 whatever the
    // drive.
    const float driveNorm = layer.drive > 0.0f ? std::tanh(1.0f + layer.drive) : 1.0f;
    // Kept in double because the rounding error of a repeated multiplication grows over a long
    // voice.
    double f = freq;
    float cut = layer.lowpass;
    float a = 0.0f;
    float phase = 0.0f;
    float low1 = 0.0f, low2 = 0.0f;
    // A percussive voice (no sustain) is silent once its decay is over.
    const float audibleFor =
        layer.envelope.sustain > 0.0f ? duration : layer.envelope.attack + layer.envelope.decay;
    const size_t audible = std::min(count, static_cast<size_t>(std::ceil(audibleFor * sr)) + 1);
    for (size_t i = 0; i < audible; ++i) {
        size_t at = start + i;
        if (at >= size) {
            if (!wrap) break;
            at %= size;
        }
        const float t = static_cast<float>(i) / sr;
        float fi = static_cast<float>(f);
        f *= freqStep;
        // The depth is in semitones: 12 doubles the pitch at the top of the swing. It changes the
        // copy fi, so the sweep in f is not disturbed.
        if (vibrato) fi *= std::exp2(layer.vibratoDepth / 12.0f * std::sin(kSynthTwoPi * layer.vibratoRate * t));
        // Half a cycle per sample is the highest pitch the rate can carry. The limit also means
        // one subtraction is enough to wrap the phase.
        const float dt = std::clamp(fi / sr, 0.0f, 0.5f);
        float v = Oscillate(layer.wave, phase, dt, layer.duty, noise);
        phase += dt;
        if (phase >= 1.0f) phase -= 1.0f;
        if (layer.lowpass > 0.0f) {
            if (i % kFilterBlock == 0) {
                // The cutoff is used before it is stepped, so the first block runs at the layer's
                // starting value.
                a = 1.0f - std::exp(-kSynthTwoPi * std::min(cut, sr * 0.45f) / sr);
                cut *= cutStep;
            }
            // Two one-pole stages: a gentle 12 dB per octave slope, plenty for thumps and rumbles.
            low1 += a * (v - low1);
            low2 += a * (low1 - low2);
            v = low2;
        }
        if (layer.drive > 0.0f) v = std::tanh(v * (1.0f + layer.drive)) / driveNorm;
        out[at] += v * layer.gain * layer.envelope.Level(t, duration);
    }
}

void Synthesizer::Normalise(std::vector<float>& out) {
    float peak = 0.0f;
    for (float v : out)
        peak = std::max(peak, std::fabs(v));
    // Quiet sounds keep their level, and silence never reaches the division. A peak of 1.9 gives a
    // scale of 0.5.
    if (peak <= kPeak) return;
    const float scale = kPeak / peak;
    for (float& v : out)
        v *= scale;
}

}  // namespace hl
