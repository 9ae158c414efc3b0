// The in-run tutorial table: the shipped rows read cleanly, and a broken row is named by the content
// check and read safely (an unknown step or direction gives Null, never a crash).
#include "data/GuideDescData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

TEST(GuideDescData, TheShippedTableChecksCleanAndItsHandStepsAreTheRunsSteps) {
    GuideDescData table;
    std::vector<std::string> problems;
    table.Validate(problems);
    EXPECT_TRUE(problems.empty()) << Join(problems);
    // Uses the row count as the highest step number, which relies on ids running from 1 without
    // gaps.
    for (int step = 1; step <= table.GetDataRow(); ++step) {
        // Only finger steps point at a control, so the other box types need no guide type or
        // direction here.
        if (table.GetBoxType(step) != GuideDescData::kFingerBox) continue;
        const UIGuideType type = table.GetUIGuideType(step);
        EXPECT_TRUE(type == UIGuideType::GamePlayerUILeftGuide || type == UIGuideType::GamePlayerUIRightGuide ||
                    type == UIGuideType::GamePlayerUIAttackGuide)
            << "row " << step;
        EXPECT_NE(table.GetDirectionType(step), DirectionType::Null) << "row " << step;
        EXPECT_FALSE(table.GetDesc(step).empty()) << "row " << step;
    }
}

TEST(GuideDescData, ABrokenRowIsNamedAndReadsAsNull) {
    GuideDescData table;
    ASSERT_TRUE(table.InitDataFromText("ID,Desc,BoxType,UIGuideType,IsUse,DirectionType,Position\r\n"
                                       "1,按住\\n向左,Finger,GamePlayerUILeftGuide,True,LeftDown,-230|-20|0\r\n"
                                       "2,x,Finger,NoSuchGuide,True,Sideways,1|2\r\n"
                                       "3,y,Finger,Null,maybe,RightUp,a|b|c\r\n",
                                       "Data/GuideDescData"));
    // Reading the text turns the written \n into a real line break.
    EXPECT_EQ(table.GetDesc(1), "按住\n向左");
    EXPECT_EQ(table.GetPosition(1), glm::vec3(-230.0f, -20.0f, 0.0f));
    EXPECT_EQ(table.GetUIGuideType(2), UIGuideType::Null);
    EXPECT_EQ(table.GetDirectionType(2), DirectionType::Null);
    // "1|2" lacks a third part, so the whole position becomes zero instead of keeping the 1 and
    // the 2.
    EXPECT_EQ(table.GetPosition(2), glm::vec3(0.0f));
    std::vector<std::string> problems;
    table.Validate(problems);
    for (const char* line : {"row 2, column UIGuideType", "row 2, column DirectionType", "row 2, column Position",
                             "row 3, column IsUse", "row 3, column Position",
                             "row 3, column UIGuideType: a \"Finger\" step names no step",
                             // Only three of the first run's steps are there.
                             "Data/GuideDescData row 4: missing; the first run's tutorial has 9 steps",
                             "Data/GuideDescData row 9: missing"})
        EXPECT_TRUE(Mentions(problems, line)) << line << "\nin:\n" << Join(problems);
    // Problems with a cell continue after the row number with a comma and problems with a row use
    // a colon, so both forms are tried.
    EXPECT_FALSE(Mentions(problems, "row 1,"));
    EXPECT_FALSE(Mentions(problems, "row 1:"));
    // The tutorial has 9 steps, so the search for absent rows must end at 9.
    EXPECT_FALSE(Mentions(problems, "row 10:"));
}

}  // namespace
}  // namespace hl
