// The pause menu in a run started straight from the command line: Continue and its countdown, restart
// for a stamina point or through the stamina screen, and back to the menus.
#include "core/GamePauseControllor.h"

#include "core/GameResumeControllor.h"
#include "core/RunEndTestWorld.h"
#include "frontend/StrengthControllor.h"
#include "frontend/UIManager.h"
#include "platform/ui/UiLabel.h"
#include "progress/GameOptions.h"

namespace hl {
namespace {

// Drives the pause menu over a running game scene. pause_ stays null until a test has called
// Pause().
class GamePauseControllorTest : public test::RunEndTestWorld {
  protected:
    // Showing the module is itself what pauses the run, so the flag is checked before the
    // controller's instance is taken.
    void Pause() {
        ui_->ShowModule(T::GamePause);
        ASSERT_TRUE(data_->isPause);
        pause_ = GamePauseControllor::Instance;
        ASSERT_NE(pause_, nullptr);
    }
    // Long enough for the loading page's bar and its hand-over.
    void Load() { Run(2.0f); }
    GamePauseControllor* pause_ = nullptr;
};

// The two waits bracket the end of the countdown: at 2.9 s the run is still paused with "1" on the
// label, at 3.1 s it is running. The hero's unchanged x shows that the world stood still
// meanwhile.
TEST_F(GamePauseControllorTest, ContinueCountsDownThreeRealSecondsWhileTheRunStaysPaused) {
    Pause();
    const float heroX = PlayerController::Instance()->transform()->position().x;
    pause_->ContinueOnClick();
    EXPECT_TRUE(Front(T::GameResume));
    Run(2.9f);
    EXPECT_TRUE(data_->isPause);
    EXPECT_FLOAT_EQ(PlayerController::Instance()->transform()->position().x, heroX);
    EXPECT_EQ(GameResumeControllor::Instance->countDownText->text, "1");
    Run(0.2f);
    EXPECT_FALSE(data_->isPause);
    EXPECT_TRUE(Front(T::GamePlayerUI));
}

// The score of 900 marks the old run, so reading 0 afterwards proves that a new one began. Two
// presses take stamina from 3 to 2, not to 1, because the second one is ignored.
TEST_F(GamePauseControllorTest, RestartSpendsAStaminaPointAndStartsAFreshRun) {
    PlayerData::Instance().SetItemNum(IT::Strength, 3);
    data_->curScore(900.0f);
    data_->curCoin(40);
    const int coins = Item(IT::Coin);
    Pause();
    ASSERT_EQ(LoadingPage::Instance, nullptr);  // a command-line start has no loading page
    pause_->RestartOnClick();
    pause_->RestartOnClick();  // a second press while leaving does nothing
    EXPECT_EQ(Item(IT::Strength), 2);
    ASSERT_NE(LoadingPage::Instance, nullptr);
    Load();
    // The instance is looked up again after the load, because data_ was taken from the run that
    // has just been left.
    ASSERT_NE(GameData::Instance(), nullptr);
    EXPECT_FLOAT_EQ(GameData::Instance()->curScore(), 0.0f);
    EXPECT_FALSE(GameData::Instance()->isPause);  // handed over by the loading page: the new run runs
    EXPECT_FALSE(LoadingPage::Instance->gameObject()->activeSelf());
    EXPECT_EQ(Item(IT::Coin), coins);  // leaving grants nothing of the run
}

// A restart with no stamina is parked rather than refused: the stamina screen opens, and a
// successful purchase there carries the restart out. A failed purchase must leave both the screen
// and the parked restart in place.
TEST_F(GamePauseControllorTest, WithoutStaminaTheStaminaScreenHoldsTheRestartUntilStaminaIsBought) {
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(IT::Strength, 0);
    save.SetItemNum(IT::Jewel, 0);
    const RunSettings& s = RunSettings::Instance();
    Pause();
    pause_->RestartOnClick();
    ASSERT_TRUE(Front(T::Strength));
    StrengthControllor* strength = StrengthControllor::Instance;
    ASSERT_NE(strength, nullptr);
    // Again a marker: as long as 900 can be read back, the old run is still the current one.
    data_->curScore(900.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(GameData::Instance()->curScore(), 900.0f);  // no run starts
    EXPECT_EQ(LoadingPage::Instance, nullptr);

    // Too few jewels: the purchase changes nothing and says so.
    strength->BuyOnClick();
    EXPECT_TRUE(strength->goConfirm->activeSelf());
    strength->ConfirmOnClick();
    EXPECT_EQ(Item(IT::Strength), 0);
    EXPECT_NE(strength->textHint->text.find("钻石不足"), std::string::npos);
    EXPECT_TRUE(Front(T::Strength));
    Run(1.0f);
    EXPECT_FLOAT_EQ(GameData::Instance()->curScore(), 900.0f);

    // Enough jewels: stamina is bought, and the waiting restart spends one point of it.
    save.SetItemNum(IT::Jewel, s.strengthJewelPrice + 3);
    strength->BuyOnClick();
    strength->ConfirmOnClick();
    EXPECT_EQ(Item(IT::Jewel), 3);
    // The purchase adds strengthBuyCount to a stock of 0 and the restart takes one point at once,
    // hence the minus one.
    EXPECT_EQ(Item(IT::Strength), s.strengthBuyCount - 1);
    Load();
    ASSERT_NE(GameData::Instance(), nullptr);
    EXPECT_FLOAT_EQ(GameData::Instance()->curScore(), 0.0f);
    EXPECT_FALSE(GameData::Instance()->isPause);
}

// The other tests call the handlers directly; this one taps canvas positions, so it also fails
// when a button moves or another control takes its tap. Zero stamina is needed for the restart tap
// to lead to the stamina screen instead of a new run.
TEST_F(GamePauseControllorTest, TheMenusAndTheStaminaScreensButtonsAnswerTaps) {
    PlayerData::Instance().SetItemNum(IT::Strength, 0);
    Pause();
    Run(0.5f);
    Tap({-180.0f, -120.0f});  // restart, without stamina
    ASSERT_TRUE(Front(T::Strength));
    Run(0.5f);
    Tap({0.0f, -100.0f});  // buy
    EXPECT_TRUE(StrengthControllor::Instance->goConfirm->activeSelf());
    Tap({-85.0f, -110.0f});  // cancel
    EXPECT_FALSE(StrengthControllor::Instance->goConfirm->activeSelf());
    Tap({212.0f, 138.0f});  // the close cross: back to the pause menu
    EXPECT_TRUE(Front(T::GamePause));
    Run(0.5f);
    Tap({0.0f, -120.0f});  // continue
    EXPECT_TRUE(Front(T::GameResume));
}

// Closing the screen must also drop the parked restart, because a purchase made while one is
// pending starts a new run.
TEST_F(GamePauseControllorTest, ClosingTheStaminaScreenKeepsThePauseMenu) {
    PlayerData::Instance().SetItemNum(IT::Strength, 0);
    Pause();
    pause_->RestartOnClick();
    ASSERT_TRUE(Front(T::Strength));
    ui_->AndroidBackOnClick();
    EXPECT_TRUE(Front(T::GamePause));
    EXPECT_TRUE(data_->isPause);
    EXPECT_FALSE(StrengthControllor::Instance->pendingRestart);
}

TEST_F(GamePauseControllorTest, BackToTheMenuReportsTheQuitAndLoadsTheMainMenu) {
    data_->curCoin(40);
    const int coins = Item(IT::Coin);
    const int strength = Item(IT::Strength);
    // Set to something other than MainInterface first, so that the later check proves
    // BackToMenuOnClick wrote the value.
    GlobalConst::ShowModuleType = T::LevelInfo;
    Pause();
    pause_->BackToMenuOnClick();
    // The host records other calls too, so only Level_Quit events with two arguments are counted.
    // Exactly one means that the quit was neither lost nor reported twice.
    int quits = 0;
    for (const auto& c : host_->calls) {
        if (c.method == "SendEvent" && c.args.size() == 2 && c.args[0] == "Level_Quit") {
            ++quits;
            EXPECT_EQ(c.args[1], "关卡模式-Level|选择关卡-Level_1");
        }
    }
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(GlobalConst::ShowModuleType, T::MainInterface);
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
    Load();
    EXPECT_EQ(engine_.activeSceneName(), Scenes::kMenu);
    EXPECT_EQ(GameUIManager::Instance, nullptr);
    EXPECT_NE(UIManager::Instance, nullptr);
    EXPECT_EQ(Item(IT::Coin), coins);
    EXPECT_EQ(Item(IT::Strength), strength);
}

// The list is built from the bindings when the menu opens, so each check closes the menu, rebinds
// a key and opens it again.
TEST_F(GamePauseControllorTest, TheControlsListNamesTheKeysAsBoundWhenTheMenuOpens) {
    KeyBindings& keys = GameOptions::Instance().keys;
    // A destructor restores the keys even when a failed ASSERT leaves the test early; the bindings
    // live in a singleton that later tests share.
    struct RestoreKeys {
        ~RestoreKeys() { GameOptions::Instance().keys.ResetToDefaults(); }
    } restore;
    Pause();
    ASSERT_NE(pause_->controlsText, nullptr);
    // A copy, not a reference: the label's text changes with each rebinding, and the original is
    // compared again at the end.
    const std::string defaults = pause_->controlsText->text;
    EXPECT_NE(defaults.find("移动 A/D 或 ←/→"), std::string::npos) << defaults;
    EXPECT_NE(defaults.find("开火 J 或 空格"), std::string::npos) << defaults;
    EXPECT_NE(defaults.find("暂停 P 或 Esc"), std::string::npos) << defaults;
    pause_->ContinueOnClick();
    // Longer than the three-second countdown, so the run is going again before the next Pause().
    Run(3.2f);

    // Each rebinding shows at the next opening; a swap shows on both actions it touched.
    struct Case {
        KeyAction action;
        SDL_Scancode key;
        const char* shown;
        const char* gone;
    };
    // The cases build on each other, as no reset happens between them. Moving left to D, which
    // moved right, hands A to the right, so the list reads D/A. The second key of an action, such
    // as 空格 for firing, stays as it was.
    const Case cases[] = {
        {KeyAction::Fire, SDL_SCANCODE_K, "开火 K 或 空格", "开火 J"},
        {KeyAction::MoveLeft, SDL_SCANCODE_D, "移动 D/A 或 ←/→", "移动 A/D"},
        {KeyAction::Pause, SDL_SCANCODE_O, "暂停 O 或 Esc", "暂停 P"},
        {KeyAction::BulletTime, SDL_SCANCODE_4, "护盾/轰炸/子弹时间 1/2/4", "1/2/3"},
        {KeyAction::NextWeapon, SDL_SCANCODE_E, "换枪 E 或 Tab", "换枪 Q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KeyBindings::ActionName(c.action));
        // A swap is a valid outcome here, so only a refusal counts as failure.
        ASSERT_NE(keys.Rebind(c.action, c.key).outcome, KeyBindings::Outcome::Refused);
        Pause();
        const std::string& text = pause_->controlsText->text;
        EXPECT_NE(text.find(c.shown), std::string::npos) << text;
        EXPECT_EQ(text.find(c.gone), std::string::npos) << text;
        pause_->ContinueOnClick();
        Run(3.2f);
    }
    keys.ResetToDefaults();
    Pause();
    EXPECT_EQ(pause_->controlsText->text, defaults);
}

}  // namespace
}  // namespace hl
