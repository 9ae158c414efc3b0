// The sign-in table: rewards split into their parts, and content problems named by row and column.
#include "data/SignInData.h"

#include "platform/engine/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

// Pieces between bars are slots, matched by position across the id, count and type columns. In
// "601^2" with type "WEAPON^item", the part before the caret becomes the granted character or
// weapon and the part after it the plain reward, so day 2 starts with grant 601, reward 2, weapon,
// count 60.
TEST(SignInDataTest, RewardsSplitIntoPlainOnesAndCharactersOrWeaponsWithSubstitutes) {
    SignInData table;
    ASSERT_TRUE(table.InitDataFromText("ID,Title,RewardId,RewardCount,RewardType\r\n"
                                       "1,a,1|3,500|2,item|item\r\n"
                                       "2,b,601^2|301^1,60|8000,WEAPON^item|model^item\r\n"
                                       "3,c,1|x^2|4,10|20|30,item|item|item\r\n"
                                       "4,d,1|2,10,item|item\r\n",
                                       "Data/SignInData"));
    using R = SignInData::Reward;
    auto same = [](const R& a, const R& b) {
        return a.rewardId == b.rewardId && a.grantId == b.grantId && a.isWeapon == b.isWeapon && a.count == b.count;
    };
    struct Case {
        int day;
        std::vector<R> rewards;
        const char* logged;
    };
    // Day 3 has an unreadable middle slot: it is dropped, and the slot after it keeps its own
    // count of 30 instead of sliding to 20. Day 4 has two ids and one count, so just the first
    // slot comes back.
    const Case cases[] = {
        {1, {{1, 0, false, 500}, {3, 0, false, 2}}, nullptr},
        {2, {{2, 601, true, 60}, {1, 301, false, 8000}}, nullptr},
        {3, {{1, 0, false, 10}, {4, 0, false, 30}}, "row 3, column RewardId"},
        {4, {{1, 0, false, 10}}, "row 4, column RewardCount"},
    };
    for (const Case& c : cases) {
        // A new capture for each day keeps one row's logged error from being counted against the
        // next.
        Log::Capture log;
        const auto got = table.GetRewards(c.day);
        // The size is asserted before the slots are compared because the loop indexes the expected
        // list by the returned size.
        ASSERT_EQ(got.size(), c.rewards.size()) << "day " << c.day;
        for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(same(got[i], c.rewards[i])) << "day " << c.day << " slot " << i;
        if (c.logged) EXPECT_TRUE(log.Contains(Log::Level::Error, c.logged)) << c.day;
        else EXPECT_FALSE(log.HasErrors()) << c.day;
    }
}

TEST(SignInDataTest, ValidationNamesMissingDaysUnknownIdsAndMismatchedAmounts) {
    SignInData table;
    // Row 2 has an unknown reward id, row 3 two ids for one amount, and row 7 an unknown weapon
    // before the caret. Loading still succeeds; these faults are left for Validate.
    ASSERT_TRUE(table.InitDataFromText("ID,Title,RewardId,RewardCount,RewardType\r\n"
                                       "1,a,1,500,item\r\n"
                                       "2,b,999,5,item\r\n"
                                       "3,c,1|2,5,item|item\r\n"
                                       "4,d,1,5,item\r\n5,e,1,5,item\r\n6,f,1,5,item\r\n"
                                       "7,g,9901^2,1,weapon^item\r\n",
                                       "Data/SignInData"));
    Log::Capture quiet;
    std::vector<std::string> problems;
    table.Validate(problems);
    EXPECT_TRUE(test::Mentions(problems, "row 2, column RewardId: reward 999")) << test::Join(problems);
    EXPECT_TRUE(test::Mentions(problems, "row 3, column RewardCount")) << test::Join(problems);
    EXPECT_TRUE(test::Mentions(problems, "row 7, column RewardId: weapon 9901")) << test::Join(problems);
    // The comma in the fragment ends the row number, so a message about a row such as 10 could not
    // match.
    EXPECT_FALSE(test::Mentions(problems, "row 1,")) << test::Join(problems);

    // No text is given to this table, and Validate must find nothing to report in it.
    SignInData shipped;
    std::vector<std::string> none;
    shipped.Validate(none);
    EXPECT_TRUE(none.empty()) << test::Join(none);
}

}  // namespace
}  // namespace hl
