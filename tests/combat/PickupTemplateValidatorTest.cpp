/*
 * Runs the pickup template check over a small table and template file written to a temporary
 * folder, and compares the problems it reports with an expected list. The templates and the table
 * are held globally, so the fixture clears both around the test, and the assets root is pointed at
 * the folder only once both files exist. A second, independent test loads the prize event setting
 * from one file per case and checks the two values it ends up with and whether an error was
 * logged. It uses a local setting object and a new folder each time, so no case sees another's
 * result.
 */
#include "combat/PickupTemplateValidator.h"

#include "combat/PrizeExchangeSetting.h"
#include "data/PropItemData.h"
#include "data/ScopedAssetsRoot.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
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

class PickupTemplateValidatorTest : public ::testing::Test {
  protected:
    // Cleared on both sides: before, so that templates loaded by another test are not checked
    // here, and after, so that the made-up rows do not reach the next test.
    void SetUp() override { Forget(); }
    void TearDown() override { Forget(); }
    static void Forget() {
        Templates::Clear();
        PropItemData::ResetInstance();
    }
    // The parent folder is created first because an ofstream does not make one. Binary mode keeps
    // the \r\n row ends as written on every platform. The stream is a temporary, so the file is
    // flushed and closed when the statement ends, before anything reads it.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = dir_.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    test::TempDir dir_;
};

TEST_F(PickupTemplateValidatorTest, NamesEveryPickupTemplateWithoutAKindOrAnItemColliderAndPassesObstacles) {
    // Rows 2, 3, 4, 5 and 7 must each raise a problem; rows 1, 6 and 8 must not. Prop_Missing in
    // row 8 is left out of the template file on purpose.
    Write("Data/PropItemData.csv",
          "ID,ItemId,EditName,PrefableName\r\n"
          "1,1,good,Prop_Good\r\n"
          "2,2,bare,Prop_Bare\r\n"
          "3,3,no collider,Prop_NoCollider\r\n"
          "4,4,deep collider,Prop_DeepCollider\r\n"
          "5,5,wrong tag,Prop_WrongTag\r\n"
          "6,6,blade,Obstacle_Blade\r\n"
          "7,7,nothing,Prop_Nothing\r\n"
          "8,8,missing,Prop_Missing\r\n");
    // The same collider child serves several templates. Directly under Prop_Good it is accepted;
    // in Prop_DeepCollider it sits one level lower, under "Art", so depth alone makes that
    // template fail.
    const std::string item =
        R"({"name": "C", "tag": "Item", "components": [{"type": "BoxCollider", "isTrigger": true}]})";
    // Prop_Bare has a component, but ItemBase does not count as a pickup component. Prop_Nothing
    // lacks both the component and the collider, yet only the missing component may be reported
    // for it, or the total below would be six.
    Write(
        "Templates/Props.json",
        "{\n"
        R"("Prop_Good": {"components": [{"type": "CoinProp"}], "children": [)" +
            item + "]},\n" + R"("Prop_Bare": {"components": [{"type": "ItemBase"}], "children": [)" + item +
            "]},\n" + R"("Prop_NoCollider": {"components": [{"type": "BadgeProp"}]},)" + "\n" +
            R"("Prop_DeepCollider": {"components": [{"type": "BadgeProp"}], "children": [{"name": "Art", "children": [)" +
            item + "]}]},\n" +
            R"("Prop_WrongTag": {"components": [{"type": "ShieldProp"}], "children": [{"name": "C", "tag": "Wall", "components": [{"type": "BoxCollider"}]}]},)" +
            "\n" + R"("Obstacle_Blade": {"components": [{"type": "KnifeObs"}]},)" + "\n" +
            R"("Prop_Nothing": {"name": "Prop_Nothing"})" + "\n}\n");
    test::ScopedAssetsRoot root(dir_.path());
    Log::Capture log;
    std::vector<std::string> problems;
    PickupTemplateValidator::Validate(problems);
    // Rows 4 and 5 give only the start of their message, so the row and template are fixed but the
    // reason is left open.
    const char* expected[] = {
        "Data/PropItemData row 2, column PrefableName: template \"Prop_Bare\" (Templates/Props.json): "
        "carries no "
        "pickup component",
        "Data/PropItemData row 3, column PrefableName: template \"Prop_NoCollider\" (Templates/Props.json): "
        "has no "
        "collider tagged \"Item\" as a direct child",
        "Data/PropItemData row 4, column PrefableName: template \"Prop_DeepCollider\"",
        "Data/PropItemData row 5, column PrefableName: template \"Prop_WrongTag\"",
        "Data/PropItemData row 7, column PrefableName: template \"Prop_Nothing\" (Templates/Props.json): "
        "carries "
        "no pickup component",
    };
    for (const char* line : expected)
        EXPECT_TRUE(Mentions(problems, line)) << line << "\nin:\n" << Join(problems);
    // The sound pickup, the obstacle and the missing template (the level check's) raise nothing here.
    EXPECT_EQ(problems.size(), std::size(expected)) << Join(problems);
}

TEST(PrizeExchangeSettingTest, ReadsTheEventFromItsFileAndStaysOffOnAnythingElse) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no file
        bool enabled;
        float probability;
        bool logsError;
    };
    // A missing file is a normal state and logs nothing, while a file that is there but unusable
    // logs an error; both end switched off at 0. A file is taken whole or not at all: with "yes"
    // as the flag, the valid 0.5 beside it is dropped too. A proper "false" is different and keeps
    // its 0.5.
    const Case cases[] = {
        {"no file", nullptr, false, 0.0f, false},
        {"switched on", R"({"enabled": true, "eggProbability": 0.25})", true, 0.25f, false},
        {"switched off", R"({"enabled": false, "eggProbability": 0.5})", false, 0.5f, false},
        {"broken JSON", R"({"enabled": tru)", false, 0.0f, true},
        {"not a flag", R"({"enabled": "yes", "eggProbability": 0.5})", false, 0.0f, true},
        {"a probability above 1", R"({"enabled": true, "eggProbability": 2})", false, 0.0f, true},
        {"not an object", "[true]", false, 0.0f, true},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto path = dir.path() / PrizeExchangeSetting::kFileName;
        if (c.text) std::ofstream(path, std::ios::binary) << c.text;
        Log::Capture log;
        PrizeExchangeSetting setting;
        // Starts from values that no case expects, so a Load that returned early and left the old
        // state in place would be noticed.
        setting.Set(true, 1.0f);
        setting.Load(path);
        EXPECT_EQ(setting.enabled(), c.enabled) << c.what;
        EXPECT_FLOAT_EQ(setting.eggProbability(), c.probability) << c.what;
        EXPECT_EQ(log.HasErrors(), c.logsError) << c.what;
        if (c.logsError) {
            EXPECT_TRUE(log.Contains(Log::Level::Error, path.string())) << c.what;
        }
    }
}

}  // namespace
}  // namespace hl
