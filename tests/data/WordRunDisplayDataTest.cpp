/*
 * Checks two text tables, one with prize names and weights held as bar-separated lists and one
 * with masked phone numbers. Each test loads a small table that mixes good and broken rows, reads
 * a good row back, then collects the messages of Validate and searches them for the row and column
 * at fault. Loading accepts the broken rows, so it is Validate that has to name them.
 */
#include "data/RandomPhoneNumData.h"
#include "data/WordRunDisplayData.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

TEST(WordRunDisplayDataTest, ReadsTheTickerRowAndReportsBrokenPrizeListsByRowAndColumn) {
    WordRunDisplayData table;
    ASSERT_TRUE(table.InitDataFromText("ID,GetText,WeightList,ItemList\r\n"
                                       "1,获得了,0|0|5,50钻石|英雄疾影|2000金币\r\n"
                                       "2,抽到了,1|x|3,a|b|c\r\n"
                                       "3,抽到了,1|2,a|b|c\r\n"
                                       "4,抽到了,1|-2,a|b\r\n"
                                       "5,抽到了,2.5,a\r\n"
                                       "6,抽到了,,a\r\n",
                                       "Data/WordRunDisplayData"));
    EXPECT_EQ(table.GetGetText(1), "获得了");
    EXPECT_EQ(table.GetWeightList(1), (std::vector<int>{0, 0, 5}));
    EXPECT_EQ(table.GetItemList(1), (std::vector<std::string>{"50钻石", "英雄疾影", "2000金币"}));
    // One unreadable piece empties the whole list: "1|x|3" does not come back as 1 and 3.
    EXPECT_TRUE(table.GetWeightList(2).empty());

    std::vector<std::string> problems;
    table.Validate(problems);
    struct Case {
        const char* fragment;
    };
    // Pieces are counted from 0, so the "x" in "1|x|3" is piece 1. Weights are whole numbers, zero
    // allowed, which is why "2.5" is refused while the "0|0|5" of row 1 passes.
    for (const Case& c : {Case{"Data/WordRunDisplayData row 2, column WeightList: piece 1 \"x\""},
                          Case{"Data/WordRunDisplayData row 3, column ItemList: 3 prizes for 2 weights"},
                          Case{"Data/WordRunDisplayData row 4, column WeightList: piece 1 is negative"},
                          Case{"Data/WordRunDisplayData row 5, column WeightList: piece 0 \"2.5\""},
                          Case{"Data/WordRunDisplayData row 6, column WeightList: no weights"}})
        EXPECT_TRUE(Mentions(problems, c.fragment)) << c.fragment << "\n" << Join(problems);
    EXPECT_FALSE(Mentions(problems, "row 1,")) << Join(problems);
    // Exactly one problem per broken row: row 2 has no usable weights for its three prizes, yet it
    // is not reported a second time for the mismatch.
    EXPECT_EQ(problems.size(), 5u) << Join(problems);
}

TEST(RandomPhoneNumDataTest, EntriesAreElevenCharactersInRowsOneToN) {
    RandomPhoneNumData table;
    // The ids jump from 2 to 4, so the third row is the one reported as out of order.
    ASSERT_TRUE(table.InitDataFromText("ID,PhoneNum\r\n"
                                       "1,138****0417\r\n"
                                       "2,1380417\r\n"
                                       "4,139****2020\r\n"
                                       "5,１３８****0417\r\n",
                                       "Data/RandomPhoneNumData/PhoneNumData"));
    EXPECT_EQ(table.GetPhoneNum(1), "138****0417");
    std::vector<std::string> problems;
    table.Validate(problems);
    EXPECT_TRUE(Mentions(problems, "PhoneNumData row 2, column PhoneNum: \"1380417\" has 7 characters"))
        << Join(problems);
    EXPECT_TRUE(Mentions(problems, "PhoneNumData row 4, column ID: expected row 3")) << Join(problems);
    // Characters, not bytes: full-width digits count one each.
    EXPECT_FALSE(Mentions(problems, "row 5, column PhoneNum")) << Join(problems);
    // In UTF-8 each full-width digit takes three bytes, so this text is 17 bytes long but 11
    // characters.
    EXPECT_EQ(RandomPhoneNumData::CharacterCount("１３８****0417"), 11);
}

}  // namespace
}  // namespace hl
