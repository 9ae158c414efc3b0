// Each boss level of the campaign played by the bot through the command-line path, as
// `hordeline --headless --scene game --level N --character C --bot --until end --report json` does: the
// level's last section holds its boss, the boss spawns, the bot kills it and that wins the level, with
// no error logged on the way. The run stops at the result screen, so each plays only as long as the
// level takes (a minute or so of game time at the first boss, about six at the last).
#include "app/GameApp.h"
#include "data/LevelRoadData.h"
#include "data/ZombieGroupData.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"
#include "support/ReportLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace hl {
namespace {

using PlainJson = nlohmann::json;

struct BossLevel {
    int level;
    int character;  // a hero level a player would own by then
    int bossRow;    // ZombieItemData row of the level's boss
};

PlainJson PlayToTheEnd(const BossLevel& c) {
    test::TempDir dir;
    Options o;
    o.headless = true;
    o.speedMax = true;
    o.bot = true;
    o.reportJson = true;
    o.scene = "game";
    o.mode = "level";
    o.level = c.level;
    o.character = c.character;
    o.until = "end";
    o.seconds = 420.0;
    o.seed = 1;
    o.dataDir = dir.path().string();
    DataFolder::Set(dir.path());
    PlayerPrefs::Reload();
    PlayerData::ResetInstance();
    GlobalConst::ResetForTests();

    testing::internal::CaptureStdout();
    const int rc = GameApp(o).Run();
    std::string out = testing::internal::GetCapturedStdout();
    PlayerData::ResetInstance();
    EXPECT_EQ(rc, 0) << out;
    return test::LastReportLine<PlainJson>(out);
}

class BossLevelTest : public ::testing::TestWithParam<BossLevel> {};

TEST_P(BossLevelTest, TheBossClosesTheLevelAndTheBotKillsItToWin) {
    const BossLevel& c = GetParam();

    // The boss stands in the level's last section.
    const std::vector<std::string> sections = LevelRoadData::Instance().GetSectionIDList(c.level);
    ASSERT_FALSE(sections.empty());
    const std::string lastGroup = ZombieGroupData::Instance().GetContent(std::stoi(sections.back()));
    EXPECT_NE(lastGroup.find(":" + std::to_string(c.bossRow) + "^"), std::string::npos) << lastGroup;
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        const std::string group = ZombieGroupData::Instance().GetContent(std::stoi(sections[i]));
        EXPECT_EQ(group.find(std::to_string(c.bossRow) + "^"), std::string::npos) << "section " << sections[i];
    }

    const PlainJson report = PlayToTheEnd(c);
    ASSERT_TRUE(report.is_object());
    const PlainJson& run = report.at("run");
    EXPECT_EQ(run.at("bossKills"), 1);
    EXPECT_EQ(run.at("result"), "won");
    EXPECT_TRUE(run.at("missions").at(0).at("done").get<bool>());
    EXPECT_FALSE(report.at("hero").at("dead").get<bool>());
    EXPECT_EQ(report.at("errors"), 0);
}

INSTANTIATE_TEST_SUITE_P(Campaign, BossLevelTest,
                         ::testing::Values(BossLevel{5, 101, 5001}, BossLevel{10, 105, 5002},
                                           BossLevel{15, 108, 5003}, BossLevel{20, 116, 5004},
                                           BossLevel{25, 120, 5005}, BossLevel{30, 120, 5006}),
                         [](const ::testing::TestParamInfo<BossLevel>& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace hl
