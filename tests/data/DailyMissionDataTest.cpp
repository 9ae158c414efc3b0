// The daily-mission table: its rewards, and the content check that keeps a broken table from shipping.
#include "data/DailyMissionData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

TEST(DailyMissionData, ARewardIsATypeAndAPositiveAmountJoinedByAStar) {
    struct Case {
        const char* cell;
        bool ok;
        int type, count;
    };
    // The form is strict: a second star, a space after the star, a missing side or an amount of 0
    // rejects the whole cell. The type and count of a rejected row are placeholders and are not
    // compared.
    const Case cases[] = {
        {"1*300", true, 1, 300}, {"2*5", true, 2, 5},  {"3*1000", true, 3, 1000}, {"1*0", false, 0, 0},
        {"1*-5", false, 0, 0},   {"1*", false, 0, 0},  {"*5", false, 0, 0},       {"300", false, 0, 0},
        {"1*2*3", false, 0, 0},  {"a*5", false, 0, 0}, {"1* 5", false, 0, 0},     {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto r = DailyMissionData::ParseReward(c.cell);
        // Stops the test on a mismatch, so r is dereferenced below only when it holds a value.
        ASSERT_EQ(r.has_value(), c.ok) << c.cell;
        if (!c.ok) continue;
        EXPECT_EQ(r->type, c.type) << c.cell;
        EXPECT_EQ(r->count, c.count) << c.cell;
    }
}

TEST(DailyMissionData, TheShippedTableIsCleanAndOffersEveryKindWithAFollowUp) {
    const DailyMissionData& table = DailyMissionData::Instance();
    std::vector<std::string> problems;
    table.Validate(problems);
    EXPECT_TRUE(problems.empty()) << Join(problems);
    // One flag for each mission type, indexed by the value of DailyMissionType.
    bool followed[6] = {};
    // Goes through the pairs of an odd id and the even id after it: (1, 2), (3, 4) and so on. The
    // id + 1 bound leaves out a last odd row without a partner. A type counts as followed when
    // both rows of some pair have it.
    for (int id = 1; id + 1 <= table.GetDataRow(); id += 2)
        if (table.GetMissionType(id) == table.GetMissionType(id + 1))
            followed[static_cast<int>(*table.ParsedMissionType(id))] = true;
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(followed[k]) << DailyMissionTypeName(static_cast<DailyMissionType>(k));
}

TEST(DailyMissionData, TheContentCheckNamesEachBrokenCell) {
    DailyMissionData table;
    // The text is well formed, so it loads; its faults are in the content and come out in
    // Validate. The ids jump from 2 to 4, which breaks the numbering.
    ASSERT_TRUE(table.InitDataFromText(
        "ID,missionName,missionDes,missionType,missonTarget,missionReward,missionIcon\r\n"
        "1,a,kill,KillZombies,10,2*300,daily_kill\r\n"
        "2,b,kill,KillZombie,0,1*600,daily_kill\r\n"
        "4,c,win,LevelFinish,1,2*x,no_such_icon\r\n"
        "5,d,,Score,many,1,\r\n",
        "Data/DailyMissionData"));
    std::vector<std::string> problems;
    table.Validate(problems);
    // The coin line is due because row 2, which pays 1*600, has an even id, while the odd rows are
    // row 1 with jewels and row 5 with a broken reward.
    for (const char* line : {"row 1, column missionType", "row 2, column missonTarget", "row 4, column missionReward",
                             "row 4, column missionIcon: no sprite \"no_such_icon\"", "row 4: rows must be numbered",
                             "row 5, column missonTarget", "row 5, column missionReward", "row 5, column missionIcon",
                             "no drawable (odd id) mission pays coins"})
        EXPECT_TRUE(Mentions(problems, line)) << line << "\nin:\n" << Join(problems);
    // Row 1 pays 2*300 under an odd id, so the matching complaint about jewels must not appear.
    EXPECT_FALSE(Mentions(problems, "pays jewels")) << Join(problems);
}

}  // namespace
}  // namespace hl
