/*
 * Checks the damage numbers of obstacles from two sides. The first test reads single cells through
 * the shared table and expects a broken one to give zero and a logged error. The second runs the
 * table's own content check over a fixture folder, where prop items and obstacles are matched by
 * the same id. Shared tables and templates are cleared around the tests because they outlive them.
 */
#include "data/ObstacleData.h"

#include "data/ScopedAssetsRoot.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace hl {
namespace {

using test::Join;
using test::Mentions;

TEST(ObstacleDataTest, ABrokenOrMissingDamageIsLoggedAndReadsZero) {
    ObstacleData::ResetInstance();
    ASSERT_TRUE(
        ObstacleData::Instance().InitDataFromText("ID,EditName,Damage\r\n"
                                                  "50,knife,15\r\n"
                                                  "51,nails,\r\n"
                                                  "52,drum,a lot\r\n",
                                                  "Data/ObstacleData"));
    struct Case {
        int id;
        float damage;
        const char* error;  // nullptr: none
    };
    // An empty cell, a cell that is no number and an absent row all read as 0. The caller cannot
    // tell them from a real 0, so the logged row and column are the only sign.
    for (const Case& c : {Case{50, 15.0f, nullptr}, Case{51, 0.0f, "Data/ObstacleData row 51, column Damage"},
                          Case{52, 0.0f, "Data/ObstacleData row 52, column Damage"},
                          Case{53, 0.0f, "Data/ObstacleData row 53, column Damage"}}) {
        SCOPED_TRACE(c.id);
        Log::Capture log;
        EXPECT_FLOAT_EQ(ObstacleData::Instance().GetDamage(c.id), c.damage);
        if (c.error)
            EXPECT_TRUE(log.Contains(Log::Level::Error, c.error));
        else
            EXPECT_FALSE(log.HasErrors());
    }
    ObstacleData::ResetInstance();
}

// Content check against the fixture's prop items: a knife with a row, nails without one, a drum whose
// damage is no number, a coin and an item whose template is missing.
TEST(ObstacleDataTest, EveryObstacleAPropGroupCanPlaceHasARow) {
    // Templates left by an earlier test could hide or add obstacles, so the check starts with none
    // and drops the fixture's own before the root moves back.
    Templates::Clear();
    std::vector<std::string> problems;
    {
        test::ScopedAssetsRoot root{std::filesystem::path(HL_TEST_FIXTURES) / "data" / "obstacle"};
        Log::Capture log;
        // Made after the root is set, since it loads its rows when it is made.
        const ObstacleData table;
        ASSERT_TRUE(table.IsLoaded());
        table.Validate(problems);
        Templates::Clear();
    }
    EXPECT_TRUE(Mentions(problems,
                         "Data/PropItemData row 51, column PrefableName: \"ObsFix_Nail\" is an "
                         "obstacle (NailObs) but 51 is not a row of Data/ObstacleData"))
        << Join(problems);
    EXPECT_TRUE(Mentions(problems, "Data/ObstacleData row 52, column Damage")) << Join(problems);
    // The exact count shows that the knife, the coin and the item without a template raise nothing
    // here. A missing template is reported by the level content check.
    EXPECT_EQ(problems.size(), 2u) << Join(problems);
}

}  // namespace
}  // namespace hl
