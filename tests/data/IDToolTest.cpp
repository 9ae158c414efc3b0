/*
 * Checks how a model id splits into type and level, and how the highest id of a type is built.
 */
#include "data/IDTool.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

struct IdCase {
    int id;
    int type;
    int level;
    int shown;
};

TEST(IDToolTest, SplitsIdsIntoTypeAndLevel) {
    // 305 gives 305 / 100 = 3 and remainder 5. C++ division truncates toward zero, so -305 gives
    // -3 and -5. Level 0 is shown as level 1: 300 becomes 301.
    const IdCase cases[] = {
        {305, 3, 5, 305}, {300, 3, 0, 301}, {101, 1, 1, 101},     {120, 1, 20, 120},
        {0, 0, 0, 1},     {99, 0, 99, 99},  {-305, -3, -5, -305}, {1000, 10, 0, 1001},
    };
    for (const IdCase& c : cases) {
        EXPECT_EQ(IDTool::GetModelType(c.id), c.type) << c.id;
        EXPECT_EQ(IDTool::GetModelLevel(c.id), c.level) << c.id;
        EXPECT_EQ(IDTool::GetShowModelId(c.id), c.shown) << c.id;
    }
}

TEST(IDToolTest, BuildsTheMaximumId) {
    // Type times 100 plus the top level: 3 * 100 + 20.
    EXPECT_EQ(IDTool::GetMaxModelId(3, 20), 320);
    EXPECT_EQ(IDTool::GetMaxModelId(1, 1), 101);
}

}  // namespace
}  // namespace hl
