/*
 * Calls the static layout helpers of labels and sprites with plain values, so no engine or scene
 * is needed. Wrapping gets its widths from Measure, which makes each expected break countable by
 * hand.
 */
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

// Ten units per character, Chinese or not.
float Measure(std::string_view s) {
    // UTF-8 continuation bytes are skipped, so a three-byte Chinese character adds 10, not 30.
    float n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 10.0f;
    return n;
}

TEST(UiLabelTest, WrapsBetweenWordsOrBetweenChineseCharactersAndAtLineBreaks) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // A line may fill the width exactly: "two words" is 90 of 90, and the space at the break is
    // dropped. Width 0 breaks at line feeds only, and empty text still gives one empty line.
    const Case cases[] = {
        {"short", 100, {"short"}},
        {"two words here", 90, {"two words", "here"}},
        {"one\ntwo", 0, {"one", "two"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"unbreakableword", 50, {"unbre", "akabl", "eword"}},
        {"继续游戏返回菜单", 40, {"继续游戏", "返回菜单"}},
        {"得分 12345\n金币", 60, {"得分", "12345", "金币"}},
        {"", 50, {""}},
    };
    std::vector<std::string> out;
    for (const Case& c : cases) {
        UiLabel::WrapLines(c.text, c.width, Measure, out);
        EXPECT_EQ(out, c.lines) << c.text;
    }
}

TEST(UiSpriteTest, FillShowsThePartThatRemainsAlongItsAxis) {
    struct Case {
        UiSprite::FillAxis axis;
        float amount;
        bool fromEnd;
        glm::vec2 lo, hi;
    };
    using A = UiSprite::FillAxis;
    // Amounts are clamped to 0..1, None ignores them, and fromEnd keeps the far part: 0.25 gives
    // 0.75 to 1.
    const Case cases[] = {
        {A::None, 0.3f, false, {0, 0}, {1, 1}},   {A::X, 0.25f, false, {0, 0}, {0.25f, 1}},
        {A::X, 0.25f, true, {0.75f, 0}, {1, 1}},  {A::Y, 0.5f, false, {0, 0}, {1, 0.5f}},
        {A::Y, 1.7f, false, {0, 0}, {1, 1}},      {A::Y, -1.0f, false, {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        glm::vec2 lo, hi;
        UiSprite::FillRegion(c.axis, c.amount, c.fromEnd, lo, hi);
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

TEST(UiSpriteTest, NineSliceKeepsBordersAndShrinksThemWhenThePanelIsTooSmall) {
    float pos[4], uv[4];
    UiSprite::SliceAxis(200, 20, 30, 0.1f, 0.2f, pos, uv);
    EXPECT_EQ(std::vector<float>(pos, pos + 4), (std::vector<float>{0, 20, 170, 200}));
    EXPECT_EQ(std::vector<float>(uv, uv + 4), (std::vector<float>{0, 0.1f, 0.8f, 1}));
    // The borders need 50 but have 25, so they are halved to 10 and 15; the cuts meet at 25 - 15 =
    // 10.
    UiSprite::SliceAxis(25, 20, 30, 0.1f, 0.2f, pos, uv);
    EXPECT_FLOAT_EQ(pos[1], 10.0f);
    EXPECT_FLOAT_EQ(pos[2], 10.0f);  // no middle left, never inside out
}

}  // namespace
}  // namespace hl
