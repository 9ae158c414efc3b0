/*
 * Feeds sound documents, from a fixture file and written inline, to AudioContainer and
 * AudioToolkit, and checks what is kept and what is logged. A broken entry makes the load return
 * false but costs only itself, so the good entries stay playable. A misspelt field is milder and
 * gives a warning with a true result. Log::Capture has to exist before the call whose messages it
 * should catch.
 */
#include "platform/audio/AudioContainer.h"

#include "platform/audio/AudioToolkit.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace hl {
namespace {

// A file that cannot be opened gives an empty string, so a wrong fixture path shows up as failed
// expectations in the caller.
std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(HL_TEST_FIXTURES) + "/audio/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AudioContainer, BrokenEntriesAreLoggedByNameAndLeftOut) {
    Log::Capture log;
    AudioContainer c;
    EXPECT_FALSE(c.Parse(ReadFixture("BrokenContainer.json"), "Audio/BrokenContainer"));
    ASSERT_EQ(c.entries().size(), 2u);
    EXPECT_EQ(c.entries()[0].name, "GoodBlip");
    EXPECT_FLOAT_EQ(c.entries()[0].volume, 0.5f);
    EXPECT_EQ(c.entries()[0].recipe.layers[0].wave, Waveform::Square);  // the first of the two is kept
    EXPECT_EQ(c.entries()[1].name, "GoodLoop");
    EXPECT_TRUE(c.entries()[1].recipe.loop);  // music loops by default
    // One error for each rejected entry, matching the eight fragments below.
    EXPECT_EQ(c.errorCount(), 8);
    for (const char* fragment : {"item 2 \"BadWave\": recipe layers[0].wave: unknown wave \"sinx\"",
                                 "\"NoDuration\": recipe layers[0].duration", "\"BadCategory\": category",
                                 "\"NoRecipe\": recipe needs either",
                                 "\"BadNote\": recipe tracks[0].notes note 2", "\"LoudVolume\": volume",
                                 "item 8 \"\": is not an object", "item 9 \"GoodBlip\": is listed twice"}) {
        EXPECT_TRUE(log.Contains(Log::Level::Error, fragment)) << fragment;
    }
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Audio/BrokenContainer"));
}

TEST(AudioContainer, UnreadableDocumentsLoadNothing) {
    // Empty text, broken syntax, an array at the top and items that is not a list: each must fail,
    // load nothing and log the name passed as second argument.
    for (const char* text : {"", "{not json", "[]", R"({"items": 3})"}) {
        Log::Capture log;
        AudioContainer c;
        EXPECT_FALSE(c.Parse(text, "Audio/X"));
        EXPECT_TRUE(c.entries().empty());
        EXPECT_TRUE(log.Contains(Log::Level::Error, "Audio/X")) << text;
    }
}

TEST(AudioContainer, MisspeltFieldsAreWarnings) {
    Log::Capture log;
    AudioContainer c;
    // The required fields are all present, so the entry loads in spite of the two unknown ones.
    // The warning for the nested one gives its path within the item.
    EXPECT_TRUE(c.Parse(R"({"items": [{"name": "A", "category": "Sound", "colour": 1,
        "layers": [{"wave": "sine", "duration": 0.1, "frq": 200}]}]})",
                        "Audio/X"));
    EXPECT_EQ(c.entries().size(), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "\"colour\""));
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "layers[0].frq"));
}

TEST(AudioToolkit, BrokenContainerKeepsTheGoodItemsPlayable) {
    Log::Capture log;
    AudioToolkit toolkit(AudioToolkit::Output::Silent);
    double now = 0.0;
    // The clock stays at zero, so GoodBlip cannot have ended when it is counted.
    toolkit.SetClock([&] { return now; });
    EXPECT_FALSE(toolkit.LoadContainer(ReadFixture("BrokenContainer.json"), "Audio/BrokenContainer"));
    EXPECT_TRUE(toolkit.Play("GoodBlip"));
    // BadWave was dropped while parsing, so to Play it is just an unknown name.
    EXPECT_FALSE(toolkit.Play("BadWave"));
    EXPECT_FALSE(toolkit.Play("BadWave"));
    EXPECT_EQ(toolkit.PlayingCount("GoodBlip"), 1);
    EXPECT_EQ(log.Count(Log::Level::Warning), 1);  // an unknown name is reported once
}

}  // namespace
}  // namespace hl
