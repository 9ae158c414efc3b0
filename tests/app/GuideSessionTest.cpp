// The tutorial over whole sessions of the game as started from the command line, with the bot playing:
// a first start is led from the hub into level 1 and through its tutorial, and a second start on the same
// data folder goes on with the steps still open, never one that was done.
#include "app/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hl {
namespace {

using test::GameProcess;
using Names = std::vector<std::string>;

nlohmann::json Session(const std::string& dir, const char* frames) {
    auto r = GameProcess::Run(
        {"--headless", "--speed", "max", "--bot", "--frames", frames, "--report", "json", "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    auto report = nlohmann::json::parse(r.out, nullptr, false);
    EXPECT_TRUE(report.is_object()) << r.out;
    EXPECT_EQ(report.value("errors", -1), 0) << r.out << r.err;
    return report.is_object() ? report : nlohmann::json::object();
}

Names Steps(const nlohmann::json& report, const char* list) {
    Names out;
    for (const auto& s : report["guide"][list]) out.push_back(s.get<std::string>());
    return out;
}

TEST(GuideSession, AFirstStartIsLedIntoLevelOneAndASecondStartSkipsWhatWasDone) {
    test::TempDir data;
    const std::string dir = data.path().string();

    const auto first = Session(dir, "7000");
    EXPECT_EQ(Steps(first, "shown"), (Names{"MainInterfaceStartGameGuide", "GamePlayerUILeftGuide",
                                            "GamePlayerUIRightGuide", "GamePlayerUIAttackGuide"}));
    // The first run's numbered steps, the text ones too, each once and in order.
    std::vector<int> runSteps;
    for (const auto& s : first["guide"]["runSteps"]) runSteps.push_back(s.get<int>());
    EXPECT_EQ(runSteps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ASSERT_FALSE(first["levels"].empty());
    EXPECT_EQ(first["levels"][0]["level"], 1);
    EXPECT_EQ(first["levels"][0]["result"], "won");

    // Level 2's sign-in, then the weapon steps; level 3's level step marks the role step done too. Level 2
    // plays longer than level 1, so this session runs longer to reach level 3's information.
    const auto second = Session(dir, "12000");
    EXPECT_EQ(Steps(second, "shown"), (Names{"MainInterfaceWeaponGuide", "WeaponDetailSelectGuide",
                                             "WeaponDetailBuyGuide", "WeaponDetailUpgradeGuide",
                                             "LevelInfoGuide"}));
    for (const std::string& done : Steps(first, "done")) {
        const Names shown = Steps(second, "shown");
        EXPECT_EQ(std::count(shown.begin(), shown.end(), done), 0) << done << " was done in the first session";
    }
    EXPECT_TRUE(second["guide"]["runSteps"].empty());
}

}  // namespace
}  // namespace hl
