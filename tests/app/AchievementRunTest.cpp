// Achievements in whole runs: a bot's level-1 run reports its kills and coins into their slots, and the
// list in the menus shows claimable entries first with their rewards.
#include "app/ComponentTypes.h"
#include "app/GameApp.h"
#include "app/HeroBot.h"
#include "app/MenuBot.h"
#include "frontend/GlobalConst.h"
#include "frontend/UIGuideControllor.h"
#include "frontend/UIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "progress/AchievementCheckManager.h"
#include "progress/PlayerData.h"
#include "support/Screenshot.h"
#include "support/ReportLine.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace hl {
namespace {

// Stands in for the menu bot: once the menus are built it makes two slots claimable and opens the list.
class AchievementOpener : public Component {
  public:
    // The wait and the creationDone() test are both needed: time adds up from the first update, so
    // the 1.5 seconds can run out while UIManager is still missing or building its menus. The null
    // test on ui stands before the call on it.
    void Update() override {
        waited_ += Time::unscaledDeltaTime();
        UIManager* ui = UIManager::Instance;
        if (opened_ || waited_ < 1.5f || !ui || !ui->creationDone()) return;
        // Set before the work, so later updates return early and the two counts are reported a
        // single time.
        opened_ = true;
        AchievementCheckManager& checker = AchievementCheckManager::Instance();
        // Both counts go in before the module is shown, so the list opens with two claimable
        // slots. The test below expects that number in the report and two orange buttons on the
        // screen.
        checker.Check(AchievementType::Kill_Zombie, 120);
        checker.Check(AchievementType::Total_StarsCount, 12);
        ui->ShowModule(UISceneModuleType::Achievement);
    }

  private:
    float waited_ = 0.0f;
    bool opened_ = false;
};

class AchievementRunTest : public ::testing::Test {
  protected:
    // The data folder is switched before the preferences are reloaded and the singletons dropped,
    // so state read again afterwards is looked up in this test's own directory.
    void SetUp() override {
        RegisterComponentTypes();
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        AchievementCheckManager::ResetInstance();
        GlobalConst::ResetForTests();
    }
    // One test registers its own component under the name "MenuBot", so the real type is put back
    // here for whatever test runs next in the process. The bot flags and singletons are static and
    // would outlive the fixture too.
    void TearDown() override {
        ComponentRegistry::Register<MenuBot>("MenuBot");
        HeroBot::enabled = false;
        MenuBot::enabled = false;
        AchievementCheckManager::Uninstall();
        AchievementCheckManager::ResetInstance();
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();
    }
    // Only fills in the options; Play does the running. The options point at the fixture's
    // temporary directory, not at a player's save.
    Options Run(const char* scene, double seconds, bool bot) const {
        Options o;
        o.headless = true;
        o.speedMax = true;
        o.bot = bot;
        o.reportJson = true;
        o.scene = scene;
        o.seconds = seconds;
        o.dataDir = dir_.path().string();
        return o;
    }
    // Runs the whole app inside the test process and reads the last report line of its captured
    // output. The checks are EXPECTs because ASSERT cannot be used in a function that returns a
    // value. A failed run yields a null value, which the caller's is_object() assertion stops on.
    static nlohmann::json Play(const Options& o) {
        testing::internal::CaptureStdout();
        const int rc = GameApp(o).Run();
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(rc, 0) << out;
        const auto report = test::LastReportLine(out);
        EXPECT_TRUE(report.is_object()) << out;
        return rc == 0 && report.is_object() ? report : nlohmann::json();
    }
    // GoogleTest builds a new fixture for each test, so each one starts with a directory of its
    // own.
    test::TempDir dir_;
};

TEST_F(AchievementRunTest, ABotRunReportsItsKillsAndCoinsIntoTheirSlots) {
    Options o = Run("game", 100.0, true);
    o.level = 1;
    o.until = "end";
    const auto report = Play(o);
    ASSERT_TRUE(report.is_object());
    ASSERT_EQ(report["run"]["result"], "won");
    const int kills = report["run"]["kills"].get<int>();
    // Without a kill the comparison below could pass as 0 == 0 and prove nothing about the
    // reporting.
    ASSERT_GT(kills, 0);
    const auto& slots = report["achievements"];
    ASSERT_EQ(slots.size(), 13u);
    // Searches by the type number, so the order of the slots in the report does not matter. A type
    // that is not found gives a null value, whose "progress" equals no number, so the check fails
    // instead of crashing.
    auto slotOf = [&slots](AchievementType type) {
        for (const auto& s : slots)
            if (s["type"] == static_cast<int>(type)) return s;
        return nlohmann::json();
    };
    EXPECT_EQ(slotOf(AchievementType::Kill_Zombie)["progress"], kills);
    EXPECT_EQ(slotOf(AchievementType::Kill_Zombie)["level"], 1);
    EXPECT_EQ(slotOf(AchievementType::Total_CollectionCoin)["progress"], report["run"]["granted"]["coins"]);
    EXPECT_EQ(slotOf(AchievementType::Total_StarsCount)["progress"], report["run"]["granted"]["stars"]);
    // A level-1 run must leave these two at zero, which shows that kills and coins do not spill
    // into other slots.
    EXPECT_EQ(slotOf(AchievementType::Kill_Boss)["progress"], 0);
    EXPECT_EQ(slotOf(AchievementType::Endless_Score)["progress"], 0);
}

TEST_F(AchievementRunTest, TheListInTheMenusShowsClaimableEntriesFirst) {
    // Takes the place of the type known as "MenuBot" and must happen before the app runs. TearDown
    // registers the real one again.
    ComponentRegistry::Register<AchievementOpener>("MenuBot");
    // A player past the tutorial: no step of it over the hub.
    UIGuideControllor::SkipAll();
    // Four seconds leave about 2.5 after the opener's own wait of 1.5 for the list to appear
    // before the run ends.
    Options o = Run("menu", 4.0, false);
    o.screenshot = (dir_.path() / "achievements.png").string();
    const auto report = Play(o);
    ASSERT_TRUE(report.is_object());
    int claimable = 0;
    for (const auto& s : report["achievements"])
        claimable += s["claimable"].get<bool>() ? 1 : 0;
    EXPECT_EQ(claimable, 2);
    // The two claim buttons (orange) at the right of the first two rows, the grey ones below.
    test::Screenshot shot(o.screenshot);
    ASSERT_TRUE(shot.ok());
    // Orange needs strong red, middling green and little blue: (255, 160, 40) passes, while a grey
    // such as (150, 150, 150) already fails on red.
    auto orange = [](SDL_Color c) { return c.r > 200 && c.g > 110 && c.g < 200 && c.b < 80; };
    // The three boxes have the same size and lie 110 canvas units apart, one per row: they start
    // at 70, -40 and -150. The last limit is 50 rather than zero, so a few stray pixels do not
    // fail the test.
    EXPECT_GT(shot.CountInCanvas(180, 70, 280, 110, orange), 400);
    EXPECT_GT(shot.CountInCanvas(180, -40, 280, 0, orange), 400);
    EXPECT_LT(shot.CountInCanvas(180, -150, 280, -110, orange), 50);
}

}  // namespace
}  // namespace hl
