// Headless menu runs with the bot: the sign-in calendar that opens on arrival is claimed through its own
// button and its reward box closed, so the bot goes on to the level map; a run a day later pays day 2.
#include "app/ComponentTypes.h"
#include "app/GameApp.h"
#include "app/HeroBot.h"
#include "app/MenuBot.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/GameClock.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"
#include "support/ReportLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace hl {
namespace {

const int64_t kStart = *GameClock::FromDate({2027, 2, 1, 18, 0, 0});

class SignInRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterComponentTypes();
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();
        // Past the first level, so arriving at the hub opens today's sign-in.
        PlayerData::Instance().SetCurrentChallengeLevel(2);
        ASSERT_TRUE(PlayerData::Instance().SaveData());
        PlayerData::ResetInstance();
    }
    void TearDown() override {
        GameClock::nowOverride.reset();
        HeroBot::enabled = false;
        MenuBot::enabled = false;
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();
    }
    // A few seconds of the menus with the bot, the clock at `now`; the report's last line.
    nlohmann::json MenuRun(int64_t now) {
        GameClock::nowOverride = now;
        GlobalConst::ResetForTests();
        PlayerData::ResetInstance();
        Options o;
        o.headless = true;
        o.speedMax = true;
        o.bot = true;
        o.reportJson = true;
        o.scene = "menu";
        o.seconds = 4.0;
        o.dataDir = dir_.path().string();
        testing::internal::CaptureStdout();
        const int rc = GameApp(o).Run();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, 0) << out;
        return test::LastReportLine(out);
    }
    test::TempDir dir_;
};

TEST_F(SignInRunTest, TheBotClaimsTodayAndADayLaterClaimsDayTwo) {
    struct Step {
        const char* what;
        int64_t at;
        int count;
        bool claims;
    };
    const Step steps[] = {
        {"first arrival", kStart, 1, true},
        {"the same evening: nothing more", kStart + 3 * 3600 * GameClock::kTicksPerSecond, 1, false},
        {"the next day", kStart + GameClock::kTicksPerDay + 600 * GameClock::kTicksPerSecond, 2, true},
    };
    std::string lastDate;
    for (const Step& s : steps) {
        const auto report = MenuRun(s.at);
        ASSERT_TRUE(report.is_object()) << s.what;
        const auto& signIn = report["signIn"];
        EXPECT_EQ(signIn["count"], s.count) << s.what;
        EXPECT_EQ(signIn["claimedToday"], true) << s.what;
        if (s.claims) lastDate = GameClock::FormatDateTime(s.at);
        EXPECT_EQ(signIn["lastDate"], lastDate) << s.what;
        EXPECT_EQ(report["errors"], 0) << s.what;
        // The bot got past the calendar and its box to the level it plays.
        const std::string front = report.contains("ui") ? report["ui"].value("current", "") : "";
        EXPECT_NE(front, "SignIn") << s.what;
        EXPECT_NE(front, "SignInReward") << s.what;
    }
}

}  // namespace
}  // namespace hl
