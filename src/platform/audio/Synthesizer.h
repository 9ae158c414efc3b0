#pragma once
// Our small sound synthesiser: renders a recipe to mono float samples in [-1, 1]. Runs once per item
// and recipe (the result is cached on disk), so it favours clarity over speed. A render never clips: a mix that peaks too high is
// scaled down as a whole.
#include "platform/audio/SynthRecipe.h"

#include <cstdint>
#include <vector>

namespace hl {

class Synthesizer {
  public:
    static constexpr float kPeak = 0.95f;

    explicit Synthesizer(int sampleRate) : sampleRate_(sampleRate) {}
    std::vector<float> Render(const SynthRecipe& recipe) const;
    // How many samples Render makes of `recipe`, known without rendering it.
    size_t FrameCount(const SynthRecipe& recipe) const;
    int sampleRate() const { return sampleRate_; }

  private:
    // Adds one voice into `out` from sample `start`; a loop wraps the voice round the buffer's end.
    void AddVoice(const SynthLayer& layer, float freq, float freqEnd, float duration, size_t start, bool wrap,
                  uint32_t seed, std::vector<float>& out) const;
    void RenderSequence(const SynthRecipe& recipe, std::vector<float>& out) const;
    static void Normalise(std::vector<float>& out);

    int sampleRate_;
};

}  // namespace hl
