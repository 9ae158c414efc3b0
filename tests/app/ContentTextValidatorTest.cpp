/*
 * Checks the validator that looks for unreadable or undrawable text in the game's tables and
 * templates. The first test feeds single strings to Check with a made-up font, and the others run
 * Validate over small asset folders written on the spot. Those folders stand in for the real
 * assets while a ScopedAssetsRoot is alive, and the template cache is cleared around the test that
 * writes templates. Expected problems are matched by part of their text, and their number is
 * compared as well, so an extra report also fails.
 */
#include "app/ContentTextValidator.h"

#include "data/ScopedAssetsRoot.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/render/TextCache.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

TEST(ContentTextValidatorTest, ChecksEncodingControlsEscapesAndGlyphs) {
    // A font that has every character but the grinning face.
    const auto font = [](char32_t c) { return c != U'\U0001F600'; };
    struct Case {
        const char* name;
        std::string text;
        // Allows a real line break (U+000A) in the text.
        bool lineBreaks;
        // Allows a backslash followed by the letter n, for texts where that pair is accepted as
        // written.
        bool escapes;
        const char* problem;  // nullptr: none
    };
    // Positions count bytes from 1, not characters: the whole character before the cut-off
    // sequence takes three bytes, so the fault is at byte 4. An overlong form, a surrogate and a
    // value past U+10FFFF are reported at their first byte.
    const Case cases[] = {
        {"plain Chinese", "消灭N只僵尸 · ←/→", false, false, nullptr},
        {"empty", "", false, false, nullptr},
        {"cut-off sequence", "僵\xE5\xB0", false, false, "not valid UTF-8 at byte 4"},
        {"stray continuation byte", "a\x80", false, false, "not valid UTF-8 at byte 2"},
        {"overlong slash", "\xC0\xAF", false, false, "not valid UTF-8 at byte 1"},
        {"surrogate", "\xED\xA0\x80", false, false, "not valid UTF-8 at byte 1"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, false, "not valid UTF-8 at byte 1"},
        {"tab", "a\tb", false, false, "control character U+0009"},
        {"line break in a cell", "a\nb", false, false, "control character U+000A"},
        {"line break in a template", "a\nb", true, false, nullptr},
        {"written \\n where it stays written", "按住\\n向左", false, false, "a written \\n"},
        {"written \\n in a tutorial text", "按住\\n向左", false, true, nullptr},
        {"a backslash alone", "C:\\dir", false, false, nullptr},
        {"glyph missing", "好\xF0\x9F\x98\x80", false, false,
         "'\xF0\x9F\x98\x80' (U+1F600) is not in the font"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string what = ContentTextValidator::Check(c.text, c.lineBreaks, c.escapes, font);
        // A clean text must give exactly an empty string; for a faulty one it is enough that the
        // message contains the expected part.
        if (!c.problem)
            EXPECT_EQ(what, "");
        else
            EXPECT_NE(what.find(c.problem), std::string::npos) << what;
    }
    // A character the font lacks is named once per text, however often it is written.
    const std::string twice =
        ContentTextValidator::Check("\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false, false, font);
    // The first and the last place of the code coincide when it is written once.
    EXPECT_EQ(twice.find("U+1F600"), twice.rfind("U+1F600")) << twice;
}

TEST(ContentTextValidatorTest, NamesTheCellAndTheTemplateFieldOfABrokenText) {
    test::TempDir dir;
    test::ScopedAssetsRoot root(dir.path());
    std::filesystem::create_directories(dir.path() / "Data");
    std::filesystem::create_directories(dir.path() / "Templates");
    // Binary mode keeps the \r\n line ends exactly as written. Row 2 holds a backslash and an n,
    // not a line break. In row 3 "bad " takes four bytes, so the broken one is byte 5.
    std::ofstream(dir.path() / "Data/BossDescData.csv", std::ios::binary)
        << "ID,Desc\r\n1,首领来袭\r\n2,首领\\n来袭\r\n3,bad \xFF byte\r\n";
    // The same written \n as in the boss table, but this table accepts it, so no problem is
    // expected here.
    std::ofstream(dir.path() / "Data/GuideDescData.csv", std::ios::binary)
        << "ID,Desc\r\n1,按住这里\\n向左走\r\n";
    // In this raw string \n and \t are JSON escapes, which the JSON parser turns into a real line
    // break and a real tab. The line break is allowed in a template, the tab is not, and the
    // report names the path down to the child object.
    std::ofstream(dir.path() / "Templates/UI.json", std::ios::binary) << R"({
  "Panel": { "name": "Panel", "components": [ { "type": "UiLabel", "text": "第一行\n第二行" } ],
    "children": [ { "name": "Tip", "components": [ { "type": "UiLabel", "text": "tab\there" } ] } ] }
})";
    Templates::Clear();  // the templates of this folder
    Log::Capture log;
    std::vector<std::string> problems;
    ContentTextValidator::Validate(problems);
    // Drops the templates of the temporary folder, so a later test does not get them from the
    // cache.
    Templates::Clear();
    const char* expected[] = {
        "Data/BossDescData row 2, column Desc: a written \\n",
        "Data/BossDescData row 3, column Desc: not valid UTF-8 at byte 5",
        "Templates/UI.json: Panel/Tip [UiLabel] field 'text': control character U+0009",
    };
    for (const char* line : expected)
        EXPECT_TRUE(Mentions(problems, line)) << line << "\nin:\n" << Join(problems);
    // The exact count proves that the tutorial text and the line break in the panel were accepted.
    EXPECT_EQ(problems.size(), std::size(expected)) << Join(problems);
}

TEST(ContentTextValidatorTest, TheGameFontLacksACharacterOutsideItsRange) {
    const std::filesystem::path font = TextCache::FindFont();
    // Which fonts are installed depends on the machine, so without one the test is skipped, not
    // failed.
    if (font.empty()) GTEST_SKIP() << "no game font on this machine";
    test::TempDir dir;
    test::ScopedAssetsRoot root(dir.path());
    std::filesystem::create_directories(dir.path() / "Data");
    // A Linear B syllable: far outside what a Chinese font draws.
    std::ofstream(dir.path() / "Data/BossDescData.csv", std::ios::binary)
        << "ID,Desc\r\n1,首领来袭\r\n2,\xF0\x90\x80\x80\r\n";
    Log::Capture log;
    std::vector<std::string> problems;
    ContentTextValidator::Validate(problems, font);
    // Row 1 must pass with the real font, so the one problem can only come from row 2. The four
    // bytes there are valid UTF-8 for U+10000, which leaves the missing glyph as the only fault.
    ASSERT_EQ(problems.size(), 1u) << Join(problems);
    EXPECT_TRUE(Mentions(
        problems, "Data/BossDescData row 2, column Desc: '\xF0\x90\x80\x80' (U+10000) is not in the font"))
        << Join(problems);
}

}  // namespace
}  // namespace hl
