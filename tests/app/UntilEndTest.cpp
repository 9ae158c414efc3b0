// A headless bot run with --until end stops on its result screen, and the save file it leaves holds
// what the result granted. The level's missions are stood in for by a bot that completes the level
// after a few seconds of play, with two stars and some coins picked up.
#include "app/ComponentTypes.h"
#include "app/GameApp.h"
#include "app/HeroBot.h"
#include "app/MenuBot.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "progress/DesCode.h"
#include "progress/FileTool.h"
#include "progress/PlayerData.h"
#include "support/Screenshot.h"
#include "support/ReportLine.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace hl {
namespace {

class LevelWinningBot : public HeroBot {
  public:
    static constexpr float kWinAfter = 3.0f;
    void Update() override {
        HeroBot::Update();
        played_ += Time::deltaTime();
        GameData* data = GameData::Instance();
        if (won_ || played_ < kWinAfter || !data || !GameController::Instance()) return;
        won_ = true;
        data->curCoin(data->curCoin() + 25);
        data->curStarCount(2);
        data->completeMissionIdList = {1};
        GameController::Instance()->Win();
    }

  private:
    float played_ = 0.0f;
    bool won_ = false;
};

// The report is the last line the run printed.
class UntilEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterComponentTypes();
        ComponentRegistry::Register<LevelWinningBot>("HeroBot");
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();
    }
    void TearDown() override {
        ComponentRegistry::Register<HeroBot>("HeroBot");
        HeroBot::enabled = false;
        MenuBot::enabled = false;
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();
    }
    // A headless bot run at full speed in this test's data folder.
    Options BotRun(const char* scene, double seconds) const {
        Options o;
        o.headless = true;
        o.speedMax = true;
        o.bot = true;
        o.reportJson = true;
        o.scene = scene;
        o.seconds = seconds;
        o.dataDir = dir_.path().string();
        return o;
    }
    // Plays `o` and returns its report (null when the run failed or printed none).
    static nlohmann::json Play(const Options& o) {
        testing::internal::CaptureStdout();
        const int rc = GameApp(o).Run();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, 0) << out;
        const auto report = test::LastReportLine(out);
        EXPECT_TRUE(report.is_object()) << out;
        return rc == 0 && report.is_object() ? report : nlohmann::json();
    }
    test::TempDir dir_;
};

TEST_F(UntilEndTest, TheRunStopsOnTheResultAndTheSaveHoldsItsGains) {
    Options o = BotRun("game", 400.0);
    o.level = 1;
    o.until = "end";
    o.screenshot = (dir_.path() / "result.png").string();
    const auto report = Play(o);
    ASSERT_TRUE(report.is_object());

    // Won after 3 s, the hint 1.5 s later for 3 s, then the stars: well before the 400 s.
    EXPECT_LT(report["seconds"].get<double>(), 12.0);
    EXPECT_EQ(report["scene"], "game");
    const auto& run = report["run"];
    EXPECT_EQ(run["result"], "won");
    const int coins = run["granted"]["coins"].get<int>();
    EXPECT_GE(coins, 25);
    EXPECT_EQ(run["granted"]["stars"], 2);
    EXPECT_EQ(run["granted"]["newStars"], 2);
    // Level 1's star rewards: 1=300, then 1=200|2=5.
    EXPECT_EQ(run["granted"]["starRewards"], (nlohmann::json{{"Coin", 500}, {"Jewel", 5}}));

    // The last frame is the settled result: the red title ribbon, white title text on it, and the
    // orange buttons below the stars and counters.
    test::Screenshot shot(o.screenshot);
    ASSERT_TRUE(shot.ok());
    auto red = [](SDL_Color c) { return c.r > 150 && c.g < 110 && c.b < 100; };
    auto white = [](SDL_Color c) { return c.r > 230 && c.g > 225 && c.b > 210; };
    auto orange = [](SDL_Color c) { return c.r > 200 && c.g > 110 && c.g < 200 && c.b < 80; };
    EXPECT_GT(shot.CountInCanvas(-120, 185, 120, 225, red), 500);
    EXPECT_GT(shot.CountInCanvas(-40, 195, 40, 225, white), 50);
    EXPECT_GT(shot.CountInCanvas(20, -190, 150, -140, orange), 500);
    EXPECT_GT(shot.CountInCanvas(-150, -190, -20, -140, orange), 500);

    // The save file, deciphered with the key this installation keeps.
    PlayerData::ResetInstance();
    const auto line = FileTool::ReadFile("PlayerData");
    ASSERT_TRUE(line.has_value());
    const auto plain = DesCode::DecryptDES(*line, DesCode::PassWord());
    ASSERT_TRUE(plain.has_value());
    const auto save = nlohmann::json::parse(*plain, nullptr, false);
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save["Item"]["Coin"], 1000 + coins + 500);
    EXPECT_EQ(save["Item"]["Jewel"], 20 + run["granted"]["jewels"].get<int>() + 5);
    EXPECT_EQ(save["LevelStarState"], "2");
    EXPECT_EQ(save["CurrentChallengeLevel"], 2);
    EXPECT_EQ(save["PassedLevel"], 1);
    EXPECT_EQ(save["LevelMissionState"], "1");
    EXPECT_EQ(save["IsNewPlayer"], false);
}

// Without --until the bot goes on from the result screen to the menus; the report still tells the
// run as it stood when its scene was left.
TEST_F(UntilEndTest, ARunLeftForTheMenusIsStillReported) {
    Options o = BotRun("game", 30.0);
    o.level = 1;
    const auto report = Play(o);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["scene"], "menu");
    EXPECT_EQ(report["runsLeft"], 1);
    EXPECT_EQ(report["run"]["result"], "won");
    EXPECT_EQ(report["run"]["granted"]["stars"], 2);
    EXPECT_TRUE(report.contains("hero"));
}

// From the menus: the bot opens level 1 from the map, wins it, goes on from the result to the next level
// and the run stops at level 2's information, with the run listed and one stamina point spent.
TEST_F(UntilEndTest, TheMenuBotPlaysLevelOneAndStopsAtLevelTwosInformation) {
    Options o = BotRun("menu", 400.0);
    o.until = "level";
    o.untilLevel = 2;
    const auto report = Play(o);
    ASSERT_TRUE(report.is_object());
    EXPECT_LT(report["seconds"].get<double>(), 40.0);
    EXPECT_EQ(report["scene"], "menu");
    EXPECT_EQ(report["ui"]["current"], "LevelInfo");
    ASSERT_EQ(report["levels"].size(), 1u) << report.dump();
    const auto& run = report["levels"][0];
    EXPECT_EQ(run["level"], 1);
    EXPECT_EQ(run["result"], "won");
    EXPECT_EQ(run["stars"], 2);
    EXPECT_GE(run["coins"].get<int>(), 25);
    EXPECT_GT(run["seconds"].get<double>(), LevelWinningBot::kWinAfter);
    EXPECT_EQ(report["errors"], 0);

    PlayerData::ResetInstance();
    PlayerData& save = PlayerData::Instance();
    EXPECT_EQ(save.GetCurrentChallengeLevel(), 2);
    EXPECT_EQ(save.GetSelectedLevel(), 1);
    // A new player's 10 stamina points, one spent on the start.
    EXPECT_EQ(save.GetItemNum(PlayerData::ItemType::Strength), 9);
}

}  // namespace
}  // namespace hl
