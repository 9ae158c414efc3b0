/*
 * Pins how table text turns into ints, floats, bools and lists, and how lists turn back into text.
 * TryParse reports a bad value through its result, while Parse and the plain list calls throw
 * FormatError. TryStringToAnyTypeArray does neither: it gives no list and stores the position of
 * the bad piece. Empty text means no list, which is kept apart from a list with no items.
 */
#include "data/ConvertTool.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hl {
namespace {

// An empty expected value means that TryParse must return false.
struct IntCase {
    const char* text;
    std::optional<int> expected;
};

TEST(ConvertToolTest, ParsesIntsByTheTableRules) {
    // White space is dropped around a number but not accepted inside it. The lowest int is written
    // as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    const IntCase cases[] = {
        {"7", 7},
        {"-12", -12},
        {"+5", 5},
        {" 42 ", 42},
        {"\n1001", 1001},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", {}},
        {"", {}},
        {" ", {}},
        {"1.5", {}},
        {"1e3", {}},
        {"12a", {}},
        {"--1", {}},
        {"+", {}},
        {"1 2", {}},
    };
    for (const IntCase& c : cases) {
        // No case expects -99, so a parse that reports success without storing a value is noticed.
        int value = -99;
        EXPECT_EQ(ConvertTool::TryParse(c.text, value), c.expected.has_value()) << '"' << c.text << '"';
        if (c.expected) {
            EXPECT_EQ(value, *c.expected) << '"' << c.text << '"';
        }
    }
}

struct FloatCase {
    const char* text;
    std::optional<float> expected;
};

TEST(ConvertToolTest, ParsesFloatsWithADecimalPoint) {
    // The decimal sign is a point whatever the locale, so "0,5" fails. The words inf and nan are
    // refused too, and so is 1e99, which is beyond the float range.
    const FloatCase cases[] = {
        {"0.5", 0.5f},   {"-1.25", -1.25f}, {"+3", 3.0f},  {" 6.5 ", 6.5f}, {".5", 0.5f},
        {"1e2", 100.0f}, {"0,5", {}},       {"", {}},      {"inf", {}},     {"nan", {}},
        {"1e99", {}},    {"-", {}},         {"1.2.3", {}}, {"--1", {}},
    };
    for (const FloatCase& c : cases) {
        float value = -99.0f;
        EXPECT_EQ(ConvertTool::TryParse(c.text, value), c.expected.has_value()) << '"' << c.text << '"';
        if (c.expected) {
            EXPECT_FLOAT_EQ(value, *c.expected) << '"' << c.text << '"';
        }
    }
}

TEST(ConvertToolTest, ParsesBoolsByNameInAnyCase) {
    // The variable is carried from call to call, so "FALSE" has to overwrite the true left by the
    // line before it.
    bool value = false;
    EXPECT_TRUE(ConvertTool::TryParse("True", value));
    EXPECT_TRUE(value);
    EXPECT_TRUE(ConvertTool::TryParse("FALSE", value));
    EXPECT_FALSE(value);
    EXPECT_TRUE(ConvertTool::TryParse(" true ", value));
    EXPECT_TRUE(value);
    EXPECT_FALSE(ConvertTool::TryParse("1", value));
    EXPECT_FALSE(ConvertTool::TryParse("yes", value));
}

TEST(ConvertToolTest, SplitsTextIntoTypedArrays) {
    // Empty text is no list at all, while text without a separator is a list of one.
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<int>("", '|'), std::nullopt);
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<int>("7", '|'), (std::vector<int>{7}));
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<int>("3|5|8", '|'), (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(ConvertTool::StringToAnyTypeList<float>("0.5:2", ':'), (std::vector<float>{0.5f, 2.0f}));
    // Strings keep empty pieces and white space.
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<std::string>("a|| b|", '|'),
              (std::vector<std::string>{"a", "", " b", ""}));
    // One separator makes two pieces, even when both are empty.
    EXPECT_EQ(ConvertTool::StringToAnyTypeArray<std::string>("|", '|'), (std::vector<std::string>{"", ""}));
}

TEST(ConvertToolTest, APieceThatDoesNotConvertIsAFormatError) {
    // An empty piece is fine for strings but is no number, so "3||8" fails at its middle piece and
    // "1|" at its last.
    EXPECT_THROW(ConvertTool::StringToAnyTypeArray<int>("3||8", '|'), FormatError);
    EXPECT_THROW(ConvertTool::StringToAnyTypeArray<int>("3|x", '|'), FormatError);
    EXPECT_THROW(ConvertTool::StringToAnyTypeList<float>("1|", '|'), FormatError);
    EXPECT_THROW(ConvertTool::Parse<int>("abc"), FormatError);

    // Neither outcome below stores -2, so the checks prove that the position was written. It
    // counts from 0: x is piece 2 of "3|5|x|8". Empty text also gives no list but stores -1, which
    // lets a caller tell it from a broken one.
    int bad = -2;
    EXPECT_EQ(ConvertTool::TryStringToAnyTypeArray<int>("3|5|x|8", '|', &bad), std::nullopt);
    EXPECT_EQ(bad, 2);
    EXPECT_EQ(ConvertTool::TryStringToAnyTypeArray<int>("", '|', &bad), std::nullopt);
    EXPECT_EQ(bad, -1);
    EXPECT_EQ(ConvertTool::TryStringToAnyTypeArray<int>("1|2", '|', &bad), (std::vector<int>{1, 2}));
}

TEST(ConvertToolTest, WritesArraysBackToTheSameText) {
    for (const char* text : {"3|5|8", "7", "-1|0|12"}) {
        auto values = ConvertTool::StringToAnyTypeArray<int>(text, '|');
        // Stops here if there is no list, since the next line dereferences it.
        ASSERT_TRUE(values);
        EXPECT_EQ(ConvertTool::AnyTypeArrayToString(*values, "|"), text);
    }
    // A list with no items becomes empty text, which reads back as no list, so this one value does
    // not survive the round trip.
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString(std::vector<int>{}, "|"), "");
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString(std::optional<std::vector<int>>{}, "|"), std::nullopt);
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString(std::vector<std::string>{"a", "b"}, "=="), "a==b");
    // Floats take a short form: 12.0 loses its decimals, and 1e-5 gets a capital E and a two-digit
    // exponent.
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString(std::vector<float>{0.5f, 12.0f, 0.1f, 1e-5f}, "|"),
              "0.5|12|0.1|1E-05");
    EXPECT_EQ(ConvertTool::AnyTypeArrayToString(std::vector<bool>{true, false}, ","), "True,False");
}

TEST(ConvertToolTest, AddingAnItemMakesANewArray) {
    // A missing list counts as an empty one. The item type is spelt out because std::nullopt has
    // none to deduce.
    EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem<int>(std::nullopt, 4), (std::vector<int>{4}));
    const std::vector<int> old{1, 2};
    EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem(old, 3), (std::vector<int>{1, 2, 3}));
    // The source list must be unchanged, as the item goes into a copy.
    EXPECT_EQ(old, (std::vector<int>{1, 2}));
    EXPECT_EQ(ConvertTool::AnyTypeArrayAddItem(std::optional<std::vector<int>>(std::vector<int>{}), 9),
              (std::vector<int>{9}));
}

}  // namespace
}  // namespace hl
