/*
 * Gives JSON nested far too deep to the reader itself and to the audio container, the templates
 * and the preferences built on it. The depth is judged on the raw text, so such a document is
 * refused with a message instead of exhausting the stack. The later tests check that the refusal
 * is logged, that nothing of the document is taken in, and that preferences can be saved again
 * afterwards.
 */
#include "platform/audio/AudioContainer.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/JsonStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/Templates.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hl {
namespace {
namespace fs = std::filesystem;

// Wraps `inner` in balanced arrays, so Nested(2) is [[1]]. The text is valid JSON, and its depth
// is the only reason to refuse it.
std::string Nested(size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonReader, RefusesNestingBeyondTheLimitCountingOnlyBracketsOutsideStrings) {
    const int max = JsonReader::kMaxDepth;
    struct Case {
        const char* name;
        std::string text;
        // Offset of the first bracket beyond the limit, or nothing if the text stays within it.
        // With brackets from offset 0 and a limit of 512, the one too many is at 512.
        std::optional<size_t> tooDeepAt;
    };
    // A string value full of brackets, which add no depth however many there are.
    const std::string deepText = "\"" + std::string(100000, '[') + "\"";
    const Case cases[] = {
        {"flat", R"({"a":[1,2,{"b":3}]})", std::nullopt},
        {"at the limit", Nested(max), std::nullopt},
        {"one beyond", Nested(max + 1), static_cast<size_t>(max)},
        {"objects count too", std::string(max + 1, '{'), static_cast<size_t>(max)},
        {"brackets inside a string", "[" + deepText + "]", std::nullopt},
        {"an escaped quote does not end the string", "[\"\\\"" + std::string(1000, '{') + "\"]", std::nullopt},
        {"closing too early is the parser's fault to report", "]" + Nested(max + 1), std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonReader::TooDeepAt(c.text), c.tooDeepAt) << c.name;
    }

    std::string why;
    EXPECT_FALSE(JsonReader::Parse(Nested(100000), &why));
    EXPECT_NE(why.find("nested deeper than 512 levels"), std::string::npos) << why;
    // A document cut short is not too deep, so the message has to come from the parser itself.
    EXPECT_FALSE(JsonReader::Parse("{\"a\": tru", &why));
    EXPECT_NE(why.find("parse error"), std::string::npos) << why;
    // The limit itself is allowed, and such a document must really parse, not just pass the depth
    // check.
    auto ok = JsonReader::Parse(Nested(max));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->is_array());
}

// Each reader of JSON documents shrugs off a hostile one: logged, left out, and the game goes on.
TEST(JsonReader, EveryReaderRefusesADeeplyNestedDocument) {
    {
        Log::Capture log;
        AudioContainer audio;
        EXPECT_FALSE(audio.Parse("{\"items\":" + Nested(100000) + "}", "Audio/AudioContainer"));
        EXPECT_TRUE(log.Contains(Log::Level::Error, "nested deeper")) << "audio";
    }
    {
        // A template whose one field nests 20,000 levels: the library's recursive copy of the tree
        // used to overflow the stack.
        Log::Capture log;
        // The templates are shared by the whole process, so they are cleared before and after, to
        // keep other tests from seeing this one's.
        Templates::Clear();
        const std::string text = R"({"Deep": {"name": "Deep", "components": [{"type": "X", "v": )" +
                                 Nested(20000) + "}]}}";
        EXPECT_FALSE(Templates::AddFromText("Templates/Deep.json", text));
        EXPECT_FALSE(Templates::Has("Deep"));
        EXPECT_TRUE(log.Contains(Log::Level::Error, "Templates/Deep.json: broken JSON: nested deeper"));
        Templates::Clear();
    }
}

// The preferences are read before anything else; a 100,000-deep prefs.json used to crash every start.
TEST(JsonReader, DeepPreferencesAreSetAsideAndTheGameStarts) {
    test::TempDir dir;
    const fs::path prefs = dir.path() / "prefs.json";
    const std::string hostile = "{\"KeyString\":" + Nested(100000, "\"x\"") + "}";
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // read.
    std::ofstream(prefs, std::ios::binary) << hostile;
    // Must come before Reload(), which would otherwise read the preferences of another folder.
    DataFolder::Set(dir.path());
    Log::Capture log;
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("KeyString", "none"), "none");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "nested deeper"));
    // The refused file is kept byte for byte under a new name, so the Save() below cannot destroy
    // what the player had.
    EXPECT_EQ(*SafeFile::ReadAll(dir.path() / "prefs.json.broken-1"), hostile);
    PlayerPrefs::SetString("KeyString", "abcdefgh");
    PlayerPrefs::Save();
    // Reads the file back from disk, so the value below shows that Save() wrote a good one and not
    // just that memory still held it.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("KeyString"), "abcdefgh");
}

}  // namespace
}  // namespace hl
