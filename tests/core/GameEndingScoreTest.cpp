// The result screen in the real game scene: what a won, lost or endless run grants and shows, that the
// gains are granted once, the victory sequence that leads to it, and the ways out of it.
#include "core/GameEndingScoreControllor.h"

#include "app/ComponentTypes.h"
#include "app/HeroBot.h"
#include "app/ResultBot.h"
#include "app/Scenes.h"
#include "core/CameraFollow.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/HintInGameControllor.h"
#include "core/PlayerController.h"
#include "core/RunTables.h"
#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/UIGuideControllor.h"
#include "frontend/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Templates.h"
#include "platform/host/PlatformSetting.h"
#include "platform/host/RecordingHost.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiTouchable.h"
#include "progress/FileTool.h"
#include "streaming/CreateRoadManager.h"
#include "streaming/CreateSectionManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace hl {
namespace {

using T = PlayerData::ItemType;
using Outcome = GameEndingScoreControllor::Outcome;

// Plays runs in the real game scene with a recording host. A test starts a run, sets its gains
// with Earn, ends it through Win or by opening the result screen itself, waits for the screen to
// settle and then compares the save data, the labels and the host calls.
class GameEndingScoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalConst::ResetForTests();
        RegisterComponentTypes();
        Templates::LoadAll();
        Scenes::RegisterAll(engine_);
        PlayerData::Instance().SetSelectedModel(120);
        QualitySetting::Force(DeviceQualityLevel::High);
    }
    void TearDown() override {
        QualitySetting::Reset();
        GlobalConst::ResetForTests();
    }

    // A run of `level` (0: the endless mode) started as from the command line: screens built, run live.
    GameData& StartRun(int level) {
        PlayerData& save = PlayerData::Instance();
        if (level > 0) {
            save.SetGameMode("Level");
            save.SetSelectedLevel(level);
        } else {
            save.SetGameMode("WuJin");
        }
        // A way out taken by the case before has a loading page on its way to another scene: the scene
        // load it asked for is let through, then the page goes.
        if (LoadingPage::Instance) {
            // The order matters: the requested scene load completes in these frames, and only then
            // is the page destroyed, so neither can interfere with the game scene loaded next.
            engine_.RunFrames(2);
            GameObject::DestroyImmediate(LoadingPage::Instance->gameObject());
        }
        // With this flag the game scene hands the run over itself, without a loading page: the
        // first frame starts it up and the second leaves it running.
        GlobalConst::FirstIn = true;
        EXPECT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
        engine_.RunFrames(2);
        EXPECT_NE(GameData::Instance(), nullptr);
        EXPECT_NE(GameEndingScoreControllor::Instance, nullptr);
        return *GameData::Instance();
    }
    // Counts 60 frames to the simulated second and rounds to the nearest frame, so that 0.05 s
    // gives 3 frames and a product just under a whole number does not lose one.
    void RunSeconds(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Until the result screen has settled, or a guard of simulated time.
    void RunUntilSettled() {
        // Gives up after 720 frames, 12 s of play, which leaves room for the victory sequence of
        // under 5 s and the stars. Result() is read anew each time because it may be null.
        for (int i = 0; i < 60 * 12 && !(Result() && Result()->settled()); ++i)
            engine_.RunFrames(1);
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Result() && Result()->settled());
    }
    // The HUD's item buttons hold the save data's events: they go before the save data does.
    static void DropHud() {
        if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance())
            GameObject::DestroyImmediate(hud->gameObject());
    }
    static GameEndingScoreControllor* Result() { return GameEndingScoreControllor::Instance; }
    // A missing label gives a text that no expectation matches, so the check fails instead of
    // dereferencing null.
    static std::string Text(UiLabel* label) { return label ? label->text : std::string("<none>"); }
    int HostCalls(const std::string& method, const std::string& firstArg) {
        int n = 0;
        for (const auto& c : host_->calls)
            if (c.method == method && !c.args.empty() && c.args[0] == firstArg) ++n;
        return n;
    }
    // Looks at the first argument only, whatever the method, and returns the earliest match. An
    // empty list means no such call. Tests that repeat a level must clear the calls in between, or
    // they would read the older report.
    std::vector<std::string> HostArgs(const std::string& firstArg) {
        for (const auto& c : host_->calls)
            if (!c.args.empty() && c.args[0] == firstArg) return c.args;
        return {};
    }
    // The run's gains as the tests set them.
    static void Earn(GameData& data, int stars) {
        // The 40 coins, 2 jewels and 2 apples reappear in the expected values below; of the gains
        // set here, only the stars differ between tests. The save data is not touched until the
        // result screen grants them.
        data.curCoin(40);
        data.curJewel(2);
        data.RewardDictionary[T::Apple] += 2;
        data.curStarCount(stars);
        data.completeMissionIdList = {1, 2};
    }

    test::RunTables tables_;
    test::ScopedRecordingHost host_;
    Engine engine_;
};

TEST_F(GameEndingScoreTest, ALostRunShowsZerosAndGrantsNothing) {
    PlayerData& save = PlayerData::Instance();
    GameData& data = StartRun(1);
    Earn(data, 2);
    data.curScore(300.0f);
    const int coins = save.GetItemNum(T::Coin);
    // Win() is not called, so IsWin stays false and the screen, opened directly, takes the run as
    // lost.
    GameController::Instance()->PauseGame();
    GameUIManager::Instance->ShowModule(UISceneModuleType::GameEndingScore);
    GameEndingScoreControllor& r = *Result();

    EXPECT_EQ(r.outcome(), Outcome::Lost);
    EXPECT_TRUE(r.settled());  // nothing to animate: the buttons answer at once
    EXPECT_TRUE(r.loseTitle->activeSelf());
    EXPECT_FALSE(r.winTitle->activeSelf());
    EXPECT_FALSE(r.goNextLevelBtn->activeSelf());
    // Alone in the row, the restart button stands in the middle; after a win it moves to -85 to
    // make room for the next-level button.
    EXPECT_EQ(r.goLevelModeRestartBtn->transform()->localPosition(), glm::vec3(0.0f, -166.0f, 0.0f));
    for (UiLabel* label : {r.textLevelScoreCount, r.textLevelCoinCount, r.textLevelJewelCount})
        EXPECT_EQ(Text(label), "0");
    for (Transform* slot : r.tranArrProps)
        EXPECT_FALSE(slot->gameObject()->activeSelf());
    EXPECT_EQ(save.GetItemNum(T::Coin), coins);
    EXPECT_EQ(save.GetItemNum(T::Apple), 0);
    EXPECT_EQ(save.GetLevelStarState(1), 0);
    EXPECT_EQ(save.GetCurrentChallengeLevel(), 1);
    EXPECT_FALSE(save.GetLevelMissionState(1, 1));
    EXPECT_TRUE(save.GetNewPlayerState());
    // The report carries the 2 stars of the run even though none of them is saved.
    EXPECT_EQ(HostArgs("Level_1"), (std::vector<std::string>{"Level_1", "关卡结果-失败|星星数目-2"}));
    EXPECT_EQ(HostCalls("FailLevel", "1"), 1);
    EXPECT_EQ(HostArgs("Advertisement"), (std::vector<std::string>{"Advertisement", "LevelGameFailed"}));
}

TEST_F(GameEndingScoreTest, AWinGrantsTheRunAndTheNewStarsAndMovesTheCampaignOn) {
    struct Case {
        std::string name;
        int level;
        int challenge;
        // Entry i holds the best stars of level i + 1, so {3, 1} means one star on level 2. An
        // empty list leaves the new player's default.
        std::vector<int> oldStars;  // the star list before
        int stars;
        float score;
        // Star rewards are paid only for stars not held before. On level 2, going from one star to
        // three skips the first reward of 400 coins and adds 250 coins and 6 jewels, then 12
        // jewels and a pear: 40 + 250 = 290 coins and 2 + 6 + 12 = 20 jewels. The score is rounded
        // half to even, so 120.5 becomes 120 and 121.5 becomes 122.
        int coin, jewel, apple, pear, shownScore;  // granted
        // The challenge level moves on only when the won level is the current one, and stays at 30
        // after level 30. passedAfter is the won level in that case, but 30 where an older level
        // is replayed. The star record does not drop: one star after three leaves three.
        int challengeAfter, passedAfter, starsAfter;
    };
    // Level 1 pays 1=300 | 1=200|2=5 | 2=10|8=1, level 2 pays 1=400 | 1=250|2=6 | 2=12|9=1.
    const std::vector<Case> cases = {
        {"first clear, three stars", 1, 1, {}, 3, 120.5f, 40 + 300 + 200, 2 + 5 + 10, 2 + 1, 0, 120, 2, 1, 3},
        {"again with the same stars", 1, 2, {3}, 3, 121.5f, 40, 2, 2, 0, 122, 2, 30, 3},
        {"from one star to three", 2, 3, {3, 1}, 3, 10.0f, 40 + 250, 2 + 6 + 12, 2, 1, 10, 3, 30, 3},
        {"fewer stars than the best", 2, 3, {3, 3}, 1, 10.0f, 40, 2, 2, 0, 10, 3, 30, 3},
        {"the newest level 30", 30, 30, {}, 0, 0.0f, 40, 2, 2, 0, 0, 30, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new player each time: the last case's save file goes.
        DropHud();
        // Dropping the instance comes first and removing both files second, before Instance() is
        // called again; otherwise the new player would be read from the old save.
        PlayerData::ResetInstance();
        std::filesystem::remove(FileTool::FullPath("PlayerData"));
        std::filesystem::remove(FileTool::FullPath("PlayerData.bak"));
        PlayerData& save = PlayerData::Instance();
        save.SetSelectedModel(120);
        save.SetCurrentChallengeLevel(c.challenge);
        if (!c.oldStars.empty()) save.SetLevelStarState(c.oldStars);
        // Taken before the run because a new player may already own some; the checks below compare
        // the differences.
        const int coins = save.GetItemNum(T::Coin), jewels = save.GetItemNum(T::Jewel);
        const int score = save.GetItemNum(T::Score);
        // The result reads the selected level; the run itself plays on a level whose road is laid.
        GameData& data = StartRun(std::min(c.level, 3));
        // Has to follow StartRun, which selects the level it plays. For level 30 the road is that
        // of level 3 while the result is worked out for 30.
        save.SetSelectedLevel(c.level);
        Earn(data, c.stars);
        data.curScore(c.score);
        GameController::Instance()->Win();
        RunUntilSettled();
        GameEndingScoreControllor& r = *Result();

        EXPECT_EQ(r.outcome(), Outcome::Won);
        EXPECT_EQ(r.iCurLevel, c.level);
        EXPECT_EQ(save.GetItemNum(T::Coin) - coins, c.coin);
        EXPECT_EQ(save.GetItemNum(T::Jewel) - jewels, c.jewel);
        EXPECT_EQ(save.GetItemNum(T::Score) - score, c.shownScore);
        EXPECT_EQ(save.GetItemNum(T::Apple), c.apple);
        EXPECT_EQ(save.GetItemNum(T::Pear), c.pear);
        EXPECT_EQ(save.GetCurrentChallengeLevel(), c.challengeAfter);
        EXPECT_EQ(save.GetPassedLevel(), c.passedAfter);
        EXPECT_EQ(save.GetLevelStarState(c.level), c.starsAfter);
        EXPECT_TRUE(save.GetLevelMissionState(c.level, 1) && save.GetLevelMissionState(c.level, 2));
        EXPECT_FALSE(save.GetNewPlayerState());
        // The screen shows the run's own figures, not the star rewards.
        EXPECT_EQ(Text(r.textLevelCoinCount), "40");
        EXPECT_EQ(Text(r.textLevelJewelCount), "2");
        EXPECT_EQ(Text(r.textLevelScoreCount), std::to_string(c.shownScore));
        ASSERT_FALSE(r.tranArrProps.empty());
        EXPECT_TRUE(r.tranArrProps[0]->gameObject()->activeSelf());
        // Still 2 where the save data gained 3, as the third apple is a star reward.
        EXPECT_EQ(Text(r.textPropsCount[0]), "X2");
        for (size_t i = 0; i < r.transArrStarsFront.size(); ++i)
            EXPECT_EQ(r.transArrStarsFront[i]->gameObject()->activeSelf(), static_cast<int>(i) < c.stars)
                << i;
        const std::string level = "Level_" + std::to_string(c.level);
        EXPECT_EQ(HostArgs(level),
                  (std::vector<std::string>{level, "关卡结果-胜利|星星数目-" + std::to_string(c.stars)}));
        EXPECT_EQ(HostCalls("FinishLevel", std::to_string(c.level)), 1);
        // Saved at the result: a new process reads the gains.
        const int saved = save.GetItemNum(T::Coin);
        // Same order as above: HUD, then instance. save refers to the dropped instance afterwards,
        // which is why its coins were copied first; the next Instance() has to read them from the
        // file.
        DropHud();
        PlayerData::ResetInstance();
        EXPECT_EQ(PlayerData::Instance().GetItemNum(T::Coin), saved);
        // Levels 1 and 2 occur twice in the table. Without this, HostArgs would return the first
        // case's report and the FinishLevel count would reach 2.
        host_->calls.clear();
    }
}

TEST_F(GameEndingScoreTest, TheGainsAreGrantedOnceHoweverOftenTheScreenShowsOrAButtonIsPressed) {
    PlayerData& save = PlayerData::Instance();
    GameData& data = StartRun(1);
    Earn(data, 1);
    GameController::Instance()->Win();
    RunUntilSettled();
    const int coins = save.GetItemNum(T::Coin), apples = save.GetItemNum(T::Apple);
    GameUIManager::Instance->ShowModule(UISceneModuleType::GameEndingScore);
    RunUntilSettled();
    EXPECT_EQ(save.GetItemNum(T::Coin), coins);
    EXPECT_EQ(save.GetItemNum(T::Apple), apples);
    EXPECT_EQ(Text(Result()->textLevelCoinCount), "40");

    // The first press decides. The later ones would otherwise start more loads, and closing would
    // turn LevelInfo into MainInterface.
    Result()->NextLevelOnClick();
    Result()->NextLevelOnClick();
    Result()->CloseOnClick();
    EXPECT_EQ(GlobalConst::ShowModuleType, UISceneModuleType::LevelInfo);
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
    int loads = 0;
    for (const auto& c : host_->calls)
        if (c.args.size() > 1 && c.args[0] == "Loading" && c.args[1].rfind("state-start level", 0) == 0)
            ++loads;
    EXPECT_EQ(loads, 1);
    // The run had no loading page: one was made, with the host settings a first start makes, and it
    // brings the menu scene in with the level info.
    ASSERT_NE(LoadingPage::Instance, nullptr);
    int settings = 0;
    for (GameObject* root : engine_.roots())
        if (root->GetComponent<PlatformSetting>()) ++settings;
    EXPECT_EQ(settings, 1);
    RunSeconds(2.0f);
    EXPECT_EQ(engine_.activeSceneName(), "menu");
    ASSERT_NE(UIManager::Instance, nullptr);
    EXPECT_EQ(UIManager::Instance->curBoxType, UISceneModuleType::LevelInfo);
}

TEST_F(GameEndingScoreTest, TheButtonsWaitForTheStarsAndTheBackKeyLeadsToTheMainInterface) {
    GameData& data = StartRun(1);
    Earn(data, 3);
    // Set by hand since Win(), with its camera move and hint, is skipped; the times below
    // therefore count from the opening of the result.
    data.IsWin = true;
    GameController::Instance()->AfterWinEffect();  // straight to the result, as the hint would
    GameEndingScoreControllor& r = *Result();
    auto interactable = [](GameObject* go) { return go->GetComponent<UiTouchable>()->interactable; };
    RunSeconds(0.4f);
    EXPECT_FALSE(r.settled());
    EXPECT_FALSE(interactable(r.goNextLevelBtn));
    EXPECT_FALSE(interactable(r.goLevelModeRestartBtn));
    r.Back();  // ignored until the stars are in
    EXPECT_EQ(LoadingPage::Instance, nullptr);
    // The big star and then, from 0.5 s, the earned stars 0.2 s apart.
    RunSeconds(0.2f);
    // At 0.6 s: the first star came at 0.5 s and the second is due at 0.7 s.
    EXPECT_TRUE(r.transArrStarsFront[0]->gameObject()->activeSelf());
    EXPECT_FALSE(r.transArrStarsFront[1]->gameObject()->activeSelf());
    RunSeconds(0.5f);
    // At 1.1 s: the third star came at 0.9 s, and the buttons are released.
    EXPECT_TRUE(r.settled());
    EXPECT_TRUE(interactable(r.goNextLevelBtn));
    EXPECT_EQ(r.goLevelModeRestartBtn->transform()->localPosition(), glm::vec3(-85.0f, -166.0f, 0.0f));
    EXPECT_EQ(Text(r.textNextLevelBtn), "下一关");
    r.Back();
    EXPECT_EQ(GlobalConst::ShowModuleType, UISceneModuleType::MainInterface);
    EXPECT_NE(LoadingPage::Instance, nullptr);
}

TEST_F(GameEndingScoreTest, TheEndlessResultGrantsTheRunAndShowsItsRank) {
    PlayerData& save = PlayerData::Instance();
    const int coins = save.GetItemNum(T::Coin), strength = save.GetItemNum(T::Strength);
    GameData& data = StartRun(0);
    Earn(data, 0);
    data.curScore(101500.0f);
    GameController::Instance()->PauseGame();
    // IsWin is false here as in a lost run, but the game mode takes precedence and the run's gains
    // are granted.
    GameUIManager::Instance->ShowModule(UISceneModuleType::GameEndingScore);
    GameEndingScoreControllor& r = *Result();
    EXPECT_EQ(r.outcome(), Outcome::Endless);
    EXPECT_TRUE(r.goClassicMode->activeSelf());
    EXPECT_FALSE(r.goLevelMode->activeSelf());
    EXPECT_EQ(Text(r.textRankHint), "超过全球50%玩家");
    EXPECT_EQ(Text(r.textClassicScoreCount), "101500");
    EXPECT_EQ(save.GetItemNum(T::Coin), coins + 40);
    EXPECT_EQ(save.GetItemNum(T::Apple), 2);
    EXPECT_EQ(save.GetCurrentChallengeLevel(), 1);  // the campaign does not move
    EXPECT_EQ(HostArgs("WuJin_End"), (std::vector<std::string>{"WuJin_End", "选择模式-WuJin"}));
    EXPECT_EQ(HostCalls("FinishLevel", "0"), 1);
    EXPECT_EQ(HostArgs("Advertisement"), (std::vector<std::string>{"Advertisement", "ClassicGameFinish"}));
    // The endless restart costs no stamina.
    r.ClassicRestartOnClick();
    EXPECT_EQ(save.GetItemNum(T::Strength), strength);
    EXPECT_EQ(GlobalConst::SceneName, SceneType::GameScene);
}

TEST_F(GameEndingScoreTest, TheRankTextFollowsTheScore) {
    struct Case {
        double score;
        int percent;
    };
    // The values lie on a straight line from 10 at 3000 to 90 at 200000, held at both ends. For
    // 52250 that is 10 + 80 * 49250 / 197000 = 30, and for 101500 it is 50. At 199999 the line
    // gives just under 90, which shows that the percentage is rounded and not cut off.
    for (const Case& c : std::vector<Case>{{0, 10},
                                           {2999, 10},
                                           {3000, 10},
                                           {101500, 50},
                                           {199999, 90},
                                           {200000, 90},
                                           {1e9, 90},
                                           {52250, 30}}) {
        EXPECT_EQ(GameEndingScoreControllor::RankPercent(c.score), c.percent) << c.score;
        EXPECT_EQ(GameEndingScoreControllor::RankText(c.score),
                  "超过全球" + std::to_string(c.percent) + "%玩家");
    }
    // Ties go to the even neighbour, so 0.5 and -0.5 give 0 while 1.5 and 2.5 both give 2.
    // Anything past the tie, such as 120.51, goes up to 121 as usual.
    for (auto [value, rounded] : std::vector<std::pair<double, int>>{
             {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {120.5, 120}, {120.51, 121}, {7.0, 7}})
        EXPECT_EQ(GameEndingScoreControllor::RoundHalfEven(value), rounded) << value;
}

TEST_F(GameEndingScoreTest, TheVictorySequenceLeadsThroughTheHintToTheResult) {
    for (DeviceQualityLevel quality : {DeviceQualityLevel::High, DeviceQualityLevel::Low}) {
        SCOPED_TRACE(quality == DeviceQualityLevel::High ? "high quality" : "low quality");
        QualitySetting::Force(quality);
        GameData& data = StartRun(1);
        int pauseEvents = 0;
        // The listener refers to a local of this pass, so it is cleared again before the pass
        // ends.
        data.IsPauseChangeEvent.AddLambda(this, [&](bool) { ++pauseEvents; });
        GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
        ASSERT_NE(hud, nullptr);
        // Switched on so that its hiding by the victory sequence can be seen.
        hud->BossComing->SetActive(true);
        HintInGameControllor* hint = HintInGameControllor::Instance;
        ASSERT_NE(hint, nullptr);

        GameController::Instance()->Win();
        RunSeconds(0.05f);
        EXPECT_FALSE(hud->TopContent->activeSelf());
        EXPECT_FALSE(hud->BottomContent->activeSelf());
        EXPECT_FALSE(hud->BossComing->activeSelf());
        RunSeconds(1.05f);
        // 1.1 s after the win the camera has closed in from 15 to 14, and the hint is not up yet.
        EXPECT_NEAR(Camera::main()->fieldOfView, 14.0f, 1e-3f);
        EXPECT_FALSE(hint->gameObject()->activeSelf());
        RunSeconds(0.5f);  // 1.6 s
        EXPECT_TRUE(hint->gameObject()->activeSelf());
        EXPECT_EQ(GameUIManager::Instance->curBoxType, UISceneModuleType::HintInGame);
        EXPECT_FALSE(hint->fireworksStarted());
        RunSeconds(0.8f);  // 2.4 s
        // Low quality leaves out the fireworks here and WinPS on the result screen, but not the
        // steps themselves.
        EXPECT_EQ(hint->fireworksStarted(), quality != DeviceQualityLevel::Low);
        EXPECT_FALSE(Result()->gameObject()->activeSelf());
        RunSeconds(2.2f);  // 4.6 s: the hint closed after 3 s and the result came up
        EXPECT_TRUE(Result()->gameObject()->activeSelf());
        EXPECT_EQ(GameUIManager::Instance->curBoxType, UISceneModuleType::GameEndingScore);
        EXPECT_EQ(Result()->outcome(), Outcome::Won);
        EXPECT_EQ(Result()->WinPS->activeSelf(), quality != DeviceQualityLevel::Low);
        EXPECT_FALSE(CreateSectionManager::Instance()->enabled());
        EXPECT_FALSE(CreateRoadManager::Instance()->enabled());
        EXPECT_EQ(pauseEvents, 0);
        data.IsPauseChangeEvent.Clear();
    }
}

// The result screen's tutorial steps: each copy does what its button does; the close step is done only
// when pressed at challenge level 4 and otherwise stays open for a later result.
TEST_F(GameEndingScoreTest, TheResultStepsPressTheirButtonsAndTheCloseStepIsDoneOnlyAtChallengeLevelFour) {
    using G = UIGuideType;
    struct Case {
        G step;
        int level;  // the level won; the challenge level is the next one
        bool openAfter;
        UISceneModuleType menuOpensOn;
    };
    // The close step is tried on both sides of its condition: winning level 2 gives challenge
    // level 3 and leaves it open, winning level 3 gives 4 and finishes it. The next-level step has
    // no such condition and is done at challenge level 3 already.
    const Case cases[] = {
        {G::GameEndingScoreNextGuide, 2, false, UISceneModuleType::LevelInfo},
        {G::GameEndingScoreCloseGuide, 2, true, UISceneModuleType::MainInterface},
        {G::GameEndingScoreCloseGuide, 3, false, UISceneModuleType::MainInterface},
    };
    for (const Case& c : cases) {
        PlayerData& save = PlayerData::Instance();
        // The challenge level has to equal the level played, or the win would not move it on by
        // one as the assertion below requires. Setting it again also undoes the move of the pass
        // before.
        save.SetCurrentChallengeLevel(c.level);
        // true marks the step as still to be done, whatever an earlier pass left behind.
        save.SetProperty("UIGuide", UIGuideTypeName(c.step), true);
        GameData& data = StartRun(c.level);
        Earn(data, 2);
        GameController::Instance()->Win();
        RunUntilSettled();
        ASSERT_EQ(save.GetCurrentChallengeLevel(), c.level + 1);
        UIGuideControllor* guide = UIGuideControllor::Instance;
        ASSERT_NE(guide, nullptr);
        guide->Show(c.step);
        ASSERT_TRUE(guide->IsShowing()) << UIGuideTypeName(c.step);
        guide->GuideButtonOnClick();
        EXPECT_FALSE(guide->IsShowing());
        EXPECT_EQ(save.GetUIGuideState(c.step), c.openAfter) << UIGuideTypeName(c.step) << " at " << c.level;
        EXPECT_NE(LoadingPage::Instance, nullptr);
        EXPECT_EQ(GlobalConst::ShowModuleType, c.menuOpensOn);
    }
}

TEST_F(GameEndingScoreTest, ARestartFromTheResultIsACompletelyFreshRun) {
    PlayerData& save = PlayerData::Instance();
    // A pointer, because the restart replaces GameData and it must be fetched again.
    GameData* data = &StartRun(1);
    // Moves the hero and the road away from their starting state, so that the checks after the
    // restart mean something.
    RunSeconds(3.0f);  // the hero runs on and the road streams
    Earn(*data, 2);
    data->curScore(900.0f);
    GameController::Instance()->Win();
    RunUntilSettled();
    // Both are read after the win has been granted, so the differences are the restart's own.
    const int strength = save.GetItemNum(T::Strength);
    const int coins = save.GetItemNum(T::Coin);

    Result()->RestartOnClick();
    // The second press is ignored: one point of stamina goes, not two.
    Result()->RestartOnClick();
    EXPECT_EQ(save.GetItemNum(T::Strength), strength - 1);
    RunSeconds(2.0f);  // the loading page's bar, then the hand-over
    ASSERT_EQ(engine_.activeSceneName(), "game");
    data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_FALSE(data->IsWin);
    EXPECT_FALSE(data->isPause);  // handed over and running
    EXPECT_EQ(data->curCoin(), 0);
    EXPECT_FLOAT_EQ(data->curScore(), 0.0f);
    for (const auto& [type, count] : data->RewardDictionary)
        EXPECT_EQ(count, 0);
    EXPECT_FLOAT_EQ(data->curHp(), data->maxHp);
    ASSERT_NE(PlayerController::Instance(), nullptr);
    // A margin is allowed because the hero has been running since the hand-over.
    EXPECT_NEAR(PlayerController::Instance()->transform()->position().x,
                PlayerController::Instance()->InitPosX, 1.5f);
    ASSERT_NE(CreateRoadManager::Instance(), nullptr);
    EXPECT_TRUE(CreateRoadManager::Instance()->enabled());
    EXPECT_EQ(CreateRoadManager::Instance()->recycleTableIndex, 0);
    EXPECT_EQ(Result()->outcome(), Outcome::None);
    EXPECT_EQ(save.GetItemNum(T::Coin), coins);  // the restart grants nothing more
}

TEST_F(GameEndingScoreTest, UnlockingTheEndlessModeSendsEveryWayOutToTheLockTip) {
    using Click = void (GameEndingScoreControllor::*)();
    struct Case {
        std::string name;
        Click click;
    };
    const std::vector<Case> cases = {{"close", &GameEndingScoreControllor::CloseOnClick},
                                     {"next level", &GameEndingScoreControllor::NextLevelOnClick},
                                     {"restart", &GameEndingScoreControllor::RestartOnClick}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData& save = PlayerData::Instance();
        // Set in each pass, since the win of the pass before has moved it on.
        save.SetCurrentChallengeLevel(7);
        // The restart pass would spend stamina if it led to a new run; unchanged stamina shows
        // that it does not.
        const int strength = save.GetItemNum(T::Strength);
        GameData& data = StartRun(3);
        save.SetSelectedLevel(7);  // the seventh level's result unlocks the endless mode
        Earn(data, 1);
        GameController::Instance()->Win();
        RunUntilSettled();
        EXPECT_TRUE(Result()->showLockTip);
        EXPECT_EQ(save.GetPassedLevel(), 7);
        EXPECT_TRUE(save.GetIsUnlockWuJinState());
        (Result()->*c.click)();
        EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
        EXPECT_EQ(GlobalConst::ShowModuleType, UISceneModuleType::LockTip);
        EXPECT_EQ(save.GetItemNum(T::Strength), strength);
        // Puts another value back, so a LockTip left by this pass cannot satisfy the next.
        GlobalConst::ShowModuleType = UISceneModuleType::MainInterface;
    }
}

TEST_F(GameEndingScoreTest, ARestartWithoutStaminaLeavesTheDecisionToTheStaminaScreen) {
    PlayerData& save = PlayerData::Instance();
    // With nothing left, the restart cannot be paid for, so the stamina screen opens instead and
    // the count stays at 0 and does not go negative.
    save.SetItemNum(T::Strength, 0);
    GameData& data = StartRun(1);
    Earn(data, 1);
    GameController::Instance()->Win();
    RunUntilSettled();
    Result()->RestartOnClick();
    EXPECT_EQ(GameUIManager::Instance->curBoxType, UISceneModuleType::Strength);
    EXPECT_EQ(LoadingPage::Instance, nullptr);         // no scene load
    EXPECT_TRUE(Result()->goLevelMode->activeSelf());  // the result stays in view behind
    EXPECT_EQ(save.GetItemNum(T::Strength), 0);
}

TEST_F(GameEndingScoreTest, TheBotGoesOnAfterAWinAndClosesAfterALoss) {
    struct Case {
        std::string name;
        bool win;
        UISceneModuleType leadsTo;
    };
    // A static switch that outlives the test, so it is turned off again at the end.
    HeroBot::enabled = true;
    for (const Case& c : std::vector<Case>{{"won", true, UISceneModuleType::LevelInfo},
                                           {"lost", false, UISceneModuleType::MainInterface}}) {
        SCOPED_TRACE(c.name);
        // Neither way out leads to Shop, so any change from it is the bot's work.
        GlobalConst::ShowModuleType = UISceneModuleType::Shop;
        GameData& data = StartRun(1);
        if (c.win) {
            GameController::Instance()->Win();
        } else {
            GameController::Instance()->PauseGame();
            GameUIManager::Instance->ShowModule(UISceneModuleType::GameEndingScore);
        }
        RunUntilSettled();
        EXPECT_EQ(GlobalConst::ShowModuleType, UISceneModuleType::Shop);  // it looks for a moment first
        RunSeconds(ResultBot::kThinkTime + 0.1f);
        EXPECT_EQ(GlobalConst::ShowModuleType, c.leadsTo);
        EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
        (void)data;
    }
    HeroBot::enabled = false;
}

}  // namespace
}  // namespace hl
