/*
 * Renders recipes written as JSON and judges the samples by length, peak and loudness, not by
 * exact values. ParseOrFail turns the text into a recipe for the Synthesizer, and Peak and Rms
 * measure what comes out. Two further tests give the parser note names and faulty recipes and look
 * at what it returns or reports. The last one takes the shipped container through AudioToolkit and
 * holds each item to limits that depend on its category.
 */
#include "platform/audio/Synthesizer.h"

#include "platform/audio/AudioManger.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/audio/SynthRecipeParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace hl {
namespace {

// Sample positions below are seconds times this rate, so kRate / 20 is 2205 samples, or 50 ms.
constexpr int kRate = 44100;

// Largest distance from zero on either side; an empty vector gives 0.
float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s)
        p = std::max(p, std::fabs(v));
    return p;
}

// Adds up in double, because a float sum over many thousands of small squares would lose the later
// ones. An empty vector gives 0 instead of dividing by zero. Samples of 0.5 and -0.5 give 0.5.
float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float v : s)
        sum += double(v) * v;
    return s.empty() ? 0.0f : float(std::sqrt(sum / double(s.size())));
}

// A recipe that the parser refuses is reported with its error, and an empty recipe is returned so
// that the test can go on. Text that is not JSON at all throws from the library before the parser
// sees it.
SynthRecipe ParseOrFail(const char* json) {
    SynthRecipeParser parser;
    auto recipe = parser.Parse(nlohmann::ordered_json::parse(json));
    EXPECT_TRUE(recipe.has_value()) << parser.error();
    return recipe.value_or(SynthRecipe{});
}

TEST(Synthesizer, RendersLayersToTheirLengthWithoutClipping) {
    // Two loud layers that would clip when summed; the second starts late and sets the length.
    SynthRecipe r = ParseOrFail(R"({"layers": [
        {"wave": "square", "freq": 220, "duration": 0.3, "gain": 3, "sustain": 1},
        {"wave": "noise", "duration": 0.2, "delay": 0.25, "gain": 3, "lowpass": 2000, "drive": 3}]})");
    std::vector<float> s = Synthesizer(kRate).Render(r);
    // The second layer ends last, at 0.25 s of delay plus 0.2 s of sound, so 0.45 s; the first is
    // over at 0.3 s.
    EXPECT_EQ(s.size(), size_t(std::ceil(0.45f * kRate)));
    EXPECT_LE(Peak(s), Synthesizer::kPeak + 1e-6f);
    // Silence would pass the peak check too, so the result must also be loud.
    EXPECT_GT(Rms(s), 0.1f);
}

TEST(Synthesizer, EveryWaveSoundsAndEndsInSilence) {
    for (const char* wave : {"sine", "square", "saw", "triangle", "noise"}) {
        SynthRecipe r = ParseOrFail((std::string(R"({"layers": [{"wave": ")") + wave +
                                     R"(", "freq": 330, "freqEnd": 110, "duration": 0.2, "release": 0.05}]})")
                                        .c_str());
        // The same sweep from 330 to 110 is given to noise as well, so the parser has to accept
        // pitch fields there.
        std::vector<float> s = Synthesizer(kRate).Render(r);
        EXPECT_GT(Rms(s), 0.05f) << wave;
        EXPECT_LT(std::fabs(s.back()), 0.01f) << wave;  // no click at the end
    }
}

TEST(Synthesizer, LoopTailsWrapRoundToTheStart) {
    // The note sits at the end of the loop; its release must be heard at the start of the next pass,
    // otherwise the loop would cut off with a click.
    SynthRecipe r = ParseOrFail(R"({"bpm": 120, "loop": true, "tracks": [
        {"wave": "sine", "release": 0.2, "sustain": 1, "notes": "-:3 A4:1"}]})");
    std::vector<float> s = Synthesizer(kRate).Render(r);
    ASSERT_EQ(s.size(), size_t(2 * kRate));  // 4 beats at 120 bpm
    // The note fills the last beat, from 1.5 s to 2.0 s, and its release of 0.2 s runs past the
    // end. Wrapped round, it covers 0 to 0.2 s, and these first 50 ms must hold it.
    std::vector<float> head(s.begin(), s.begin() + kRate / 20);
    EXPECT_GT(Peak(head), 0.05f);
    // From 0.5 s to 1.0 s the wrapped tail is over and the note has not begun, so the samples must
    // be exactly zero.
    std::vector<float> middle(s.begin() + kRate / 2, s.begin() + kRate);
    EXPECT_EQ(Peak(middle), 0.0f);
}

TEST(Synthesizer, ShortPatternsRepeatUnderTheLongestTrack) {
    SynthRecipe r = ParseOrFail(R"({"bpm": 60, "tracks": [
        {"wave": "sine", "notes": "-:4"},
        {"wave": "noise", "sustain": 0, "decay": 0.05, "release": 0.01, "notes": "x:1"}]})");
    std::vector<float> s = Synthesizer(kRate).Render(r);
    // At 60 bpm a beat is one second. The silent track sets the length of four beats, and the
    // pattern of one beat has to repeat four times to fill it.
    ASSERT_EQ(s.size(), size_t(4 * kRate));
    for (int beat = 0; beat < 4; ++beat) {
        // The first 50 ms of each beat. The hits decay to nothing, so sound here means that the
        // pattern started again on this beat.
        std::vector<float> hit(s.begin() + beat * kRate, s.begin() + beat * kRate + kRate / 20);
        EXPECT_GT(Peak(hit), 0.05f) << "beat " << beat;
    }
}

TEST(SynthRecipeParser, NoteNames) {
    struct Case {
        const char* text;
        float hz;  // 0: not a note
    } cases[] = {{"A4", 440.0f}, {"C4", 261.63f}, {"C#4", 277.18f}, {"Bb3", 233.08f}, {"A0", 27.5f},
                 {"H4", 0.0f},   {"C", 0.0f},     {"C44", 0.0f},    {"c4", 0.0f},     {"", 0.0f}};
    // The refused names show the rules: a letter from the scale in upper case, then a single
    // octave digit, so "c4", "C" and "C44" are not notes.
    for (const Case& c : cases) {
        auto f = SynthRecipeParser::NoteFrequency(c.text);
        if (c.hz == 0.0f) {
            EXPECT_FALSE(f.has_value()) << c.text;
        } else {
            // Stops the test on a missing value, since reading an empty optional in the next line
            // is undefined.
            ASSERT_TRUE(f.has_value()) << c.text;
            // The table is rounded to two decimals, which the tolerance of 0.01 allows for.
            EXPECT_NEAR(*f, c.hz, 0.01f) << c.text;
        }
    }
}

TEST(SynthRecipeParser, ProblemsNameTheirField) {
    // `where` only has to occur somewhere in the message. Layers and tracks are counted from 0 but
    // notes from 1: the second layer is "layers[1]", the first note "note 1".
    struct Case {
        const char* json;
        const char* where;
    } cases[] = {
        {R"({"layers": [{"wave": "sine", "duration": 0.1}, {"wave": "buzz", "duration": 0.1}]})",
         "layers[1].wave"},
        {R"({"layers": [{"wave": "sine", "duration": -1}]})", "layers[0].duration"},
        {R"({"layers": [{"wave": "sine", "duration": 0.1, "freq": "high"}]})", "layers[0].freq"},
        {R"({"layers": []})", "layers"},
        {R"({"bpm": 100, "tracks": [{"notes": "C4:0"}]})", "tracks[0].notes note 1"},
        {R"({"tracks": [{"notes": "C4"}]})", "bpm"},
        {R"({"volume": 1})", "either"},
    };
    for (const Case& c : cases) {
        // A new parser for each case, so an error left from the one before cannot pass for this
        // one's.
        SynthRecipeParser parser;
        EXPECT_FALSE(parser.Parse(nlohmann::ordered_json::parse(c.json)).has_value()) << c.json;
        EXPECT_NE(parser.error().find(c.where), std::string::npos) << parser.error();
    }
}

// The shipped sounds: each one rendered, audible, unclipped and of a length that suits its use.
TEST(SynthesizerShippedSounds, EveryItemRendersCleanly) {
    AudioToolkit toolkit(AudioToolkit::Output::Silent);
    ASSERT_TRUE(toolkit.LoadResource(AudioManger::kContainerResource));
    for (const std::string& name : toolkit.ItemNames()) {
        const AudioItem* item = toolkit.FindItem(name);
        const std::vector<float> samples = toolkit.Samples(name);
        // The item states its length apart from the samples, and the two must agree to the frame.
        EXPECT_EQ(samples.size(), item->frames) << name;
        // Kept as 16-bit samples: the peak may round up by half a step.
        EXPECT_LE(Peak(samples), Synthesizer::kPeak + 0.5f / 32767.0f + 1e-6f) << name;
        EXPECT_GT(Rms(samples), 0.01f) << name;
        // Music has to loop and last over 8 seconds, while items of other categories play once and
        // end within 3.
        if (item->category == "Music") {
            EXPECT_TRUE(item->loop) << name;
            EXPECT_GT(item->Seconds(), 8.0) << name;
        } else {
            EXPECT_FALSE(item->loop) << name;
            EXPECT_LT(item->Seconds(), 3.0) << name;
        }
    }
    // Rapid-fire guns must end before their next shot, or the three-copy limit would mute them.
    EXPECT_LT(toolkit.FindItem("ArmChongFengQiang")->Seconds(), 0.11);
}

}  // namespace
}  // namespace hl
