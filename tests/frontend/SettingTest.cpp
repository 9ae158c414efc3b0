// The settings screen: volume steps and switches land once, in the save data, and survive a reload.
#include "app/ComponentTypes.h"
#include "core/RunTables.h"
#include "frontend/SettingControllor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiTouchable.h"
#include "platform/engine/Input.h"
#include "progress/GameOptions.h"
#include "progress/PlayerData.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

// Drives the settings screen through its click handlers and reads the outcome from two places:
// PlayerData holds volumes, sound switches and tutorial progress, while GameOptions holds keys,
// screen shake and fullscreen and passes changes on through its hooks. SetUp resets the options
// before Init and Show, so every test starts from default options with the screen open; TearDown
// resets them again for whatever test runs next. A failed ASSERT in SetUp keeps the test body from
// running, so the bodies use screen_ without a null check.
class SettingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterComponentTypes();
        Templates::Clear();
        Templates::LoadAll();
        GameObject* go = Templates::Instantiate("Setting");
        ASSERT_NE(go, nullptr);
        go->SetActive(false);
        screen_ = go->GetComponent<SettingControllor>();
        ASSERT_NE(screen_, nullptr);
        GameOptions::Instance().ResetForTests();
        screen_->Init();
        screen_->Show();
    }
    void TearDown() override { GameOptions::Instance().ResetForTests(); }
    // Gives the press and the release a frame each. The release matters because two rows of the
    // key test press K one after the other, and the second has to arrive as a new press.
    void Press(SDL_Scancode key) {
        engine_.input().InjectKey(key, true);
        engine_.RunFrames(1);
        engine_.input().InjectKey(key, false);
        engine_.RunFrames(1);
    }
    // The labels are indexed by the enum value, so textKeys must stay in the order of KeyAction.
    UiLabel* KeyText(KeyAction action) { return screen_->textKeys[static_cast<size_t>(action)]; }

    test::RunTables tables_;
    Engine engine_;
    SettingControllor* screen_ = nullptr;
};

// One click moves the volume by 0.1. The rows cover a step up at full volume, which stays at 1.0,
// and two steps down from 0.1, where the second one stops at 0 instead of going negative.
TEST_F(SettingTest, VolumeStepsStayBetweenSilenceAndFullAndShowAsPercent) {
    struct Case {
        float start;
        int steps;  // up when positive
        float music;
        const char* shown;
    };
    const Case cases[] = {
        {1.0f, 1, 1.0f, "100%"}, {1.0f, -3, 0.7f, "70%"}, {0.1f, -2, 0.0f, "0%"}, {0.7f, 1, 0.8f, "80%"},
    };
    for (const Case& c : cases) {
        // Set directly in the save without showing the screen again, so the buttons must step from
        // the stored volume and not from a copy taken in Show.
        PlayerData::Instance().SetMusicVolume(c.start);
        for (int i = 0; i < std::abs(c.steps); ++i) {
            if (c.steps > 0) screen_->MusicUpOnClick();
            else screen_->MusicDownOnClick();
        }
        // Repeated steps of 0.1 are not exact in float, so the value is compared with a tolerance.
        // The label is compared exactly, which means that a tiny error after three steps must not
        // turn 70% into 69%.
        EXPECT_FLOAT_EQ(PlayerData::Instance().GetMusicVolume(), c.music) << c.start << " " << c.steps;
        EXPECT_EQ(screen_->textMusic->text, c.shown);
    }
}

TEST_F(SettingTest, VolumesAndSwitchesAreSavedOnCloseAndReadBackAfterARestart) {
    PlayerData& save = PlayerData::Instance();
    save.SetSoundVolume(1.0f);
    save.SetMusicVolume(1.0f);
    // The starting states are read instead of assumed. Each switch is pressed once, so the
    // expected result is simply the opposite.
    const bool musicOn = save.GetMusicState();
    const bool soundOn = save.GetSoundState();
    screen_->SoundDownOnClick();
    screen_->SoundDownOnClick();
    screen_->MusicDownOnClick();
    screen_->MusicSwitchOnClick();
    screen_->SoundSwitchOnClick();
    EXPECT_EQ(screen_->textMusicSwitch->text, musicOn ? "音乐：关" : "音乐：开");
    // The test never calls SaveData, so closing the screen is what has to get the values to
    // storage.
    screen_->CloseOnClick();
    // Drops the instance in memory, so the values below come from the stored data. From here on
    // only the newly fetched reference is used.
    PlayerData::ResetInstance();
    PlayerData& again = PlayerData::Instance();
    EXPECT_FLOAT_EQ(again.GetSoundVolume(), 0.8f);
    EXPECT_FLOAT_EQ(again.GetMusicVolume(), 0.9f);
    EXPECT_EQ(again.GetMusicState(), !musicOn);
    EXPECT_EQ(again.GetSoundState(), !soundOn);
}

TEST_F(SettingTest, AKeyButtonTakesTheNextKeyAndEscapeCancels) {
    // Never set back between rows, so the expected counts are running totals.
    int kept = 0;
    // Counts the requests to keep the options. The lambda holds kept by reference, so it must not
    // be called after the test body has returned.
    GameOptions::Instance().keep = [&kept] {
        ++kept;
        return true;
    };
    struct Case {
        KeyAction action;
        SDL_Scancode press;
        bool escapeInstead;
        SDL_Scancode fireAfter, leftAfter;
        int keptAfter;
    };
    // The rows build on each other and their order matters. Fire starts on J and MoveLeft on A.
    // Row 1 puts Fire on K. Row 2 gives K to MoveLeft, and Fire receives the A that MoveLeft had,
    // so no action loses its key. Tab and Escape then leave both bindings and the count of 2 as
    // they were.
    const Case cases[] = {
        {KeyAction::Fire, SDL_SCANCODE_K, false, SDL_SCANCODE_K, SDL_SCANCODE_A, 1},     // bound
        {KeyAction::MoveLeft, SDL_SCANCODE_K, false, SDL_SCANCODE_A, SDL_SCANCODE_K, 2},  // swapped
        {KeyAction::Fire, SDL_SCANCODE_TAB, false, SDL_SCANCODE_A, SDL_SCANCODE_K, 2},    // refused
        {KeyAction::Fire, SDL_SCANCODE_UNKNOWN, true, SDL_SCANCODE_A, SDL_SCANCODE_K, 2},  // cancelled
    };
    for (const Case& c : cases) {
        screen_->KeyOnClick(c.action);
        ASSERT_TRUE(screen_->capturing());
        // The label shows a placeholder while the screen waits for a key.
        EXPECT_EQ(KeyText(c.action)->text, "…");
        if (c.escapeInstead) screen_->Back();  // Escape reaches the screen as the back key
        else Press(c.press);
        // Waiting ends in every row, including the refused key, so a second try needs another
        // press on the button.
        EXPECT_FALSE(screen_->capturing());
        EXPECT_TRUE(screen_->gameObject()->activeSelf()) << "Escape while waiting keeps the screen open";
        const KeyBindings& keys = GameOptions::Instance().keys;
        EXPECT_EQ(keys.key(KeyAction::Fire), c.fireAfter) << SDL_GetScancodeName(c.press);
        EXPECT_EQ(keys.key(KeyAction::MoveLeft), c.leftAfter) << SDL_GetScancodeName(c.press);
        EXPECT_EQ(kept, c.keptAfter) << SDL_GetScancodeName(c.press);
        // Fire's label is checked in each row, also when MoveLeft was the one rebound, because a
        // swap changes both labels.
        EXPECT_EQ(KeyText(KeyAction::Fire)->text, KeyBindings::KeyName(c.fireAfter));
        // Bound, swapped, refused and cancelled all have to leave some message for the player.
        EXPECT_FALSE(screen_->status().empty());
    }
    screen_->ResetKeysOnClick();
    EXPECT_TRUE(GameOptions::Instance().keys.IsDefault());
    EXPECT_EQ(KeyText(KeyAction::Fire)->text, "J");
}

// After the reset in SetUp shake is on and fullscreen off, so one press on each gives the opposite
// state.
TEST_F(SettingTest, TheShakeAndFullscreenSwitchesApplyAndAreKept) {
    int kept = 0;
    std::vector<bool> applied;
    GameOptions::Instance().keep = [&kept] {
        ++kept;
        return true;
    };
    // Records each call instead of touching a window. Comparing the whole list with a single true
    // also catches a second call, or one caused by the shake switch.
    GameOptions::Instance().applyFullscreen = [&applied](bool on) { applied.push_back(on); };
    screen_->ShakeSwitchOnClick();
    EXPECT_FALSE(GameOptions::Instance().screenShake);
    EXPECT_EQ(screen_->textShakeSwitch->text, "屏幕震动：关");
    screen_->FullscreenSwitchOnClick();
    EXPECT_TRUE(GameOptions::Instance().fullscreen);
    EXPECT_EQ(screen_->textFullscreenSwitch->text, "全屏：开");
    EXPECT_EQ(applied, std::vector<bool>{true});
    // One for each switch: both changes are kept at once, without closing the screen.
    EXPECT_EQ(kept, 2);
}

// Goes through both ways out of the question, the back key and the cancel button. The reset itself
// is never confirmed, so the coins must survive.
TEST_F(SettingTest, ResetAsksFirstAndCancelKeepsEverything) {
    PlayerData::Instance().SetItemNum(PlayerData::ItemType::Coin, 4321);
    screen_->ResetProgressOnClick();
    EXPECT_TRUE(screen_->confirmShown());
    // The buttons behind the question are out of reach, its own are not.
    EXPECT_FALSE(screen_->gameObject()->FindDeep("CloseButton")->GetComponent<UiTouchable>()->interactable);
    EXPECT_TRUE(screen_->gameObject()->FindDeep("ConfirmNo")->GetComponent<UiTouchable>()->interactable);
    // Back acts on the topmost layer first: with the question open it closes that, and the screen
    // stays active.
    screen_->Back();  // Escape closes the question, not the screen
    EXPECT_FALSE(screen_->confirmShown());
    EXPECT_TRUE(screen_->gameObject()->activeSelf());
    screen_->ResetProgressOnClick();
    screen_->CancelResetOnClick();
    EXPECT_FALSE(screen_->confirmShown());
    // Dismissing the question has to give the buttons behind it back, or the player could no
    // longer close the screen.
    EXPECT_TRUE(screen_->gameObject()->FindDeep("CloseButton")->GetComponent<UiTouchable>()->interactable);
    EXPECT_EQ(PlayerData::Instance().GetItemNum(PlayerData::ItemType::Coin), 4321);
}

TEST_F(SettingTest, ReplayTutorialAsksFirstThenOpensEveryStepAgain) {
    PlayerData& save = PlayerData::Instance();
    // Marks the tutorial as finished. In both flags true means still to be played, so a replay has
    // to turn them from false to true.
    save.SetNewPlayerToFalse();
    save.SetUIGuideToFalse(UIGuideType::GamePlayerUIAttackGuide);
    save.SetItemNum(PlayerData::ItemType::Coin, 4321);
    struct Case {
        const char* name;
        bool replayed;  // confirmed, else cancelled
    };
    // Cancel has to run first. It expects both flags to be still false, and the confirm row sets
    // them to true.
    for (const Case c : {Case{"cancel", false}, Case{"confirm", true}}) {
        screen_->ReplayGuideOnClick();
        EXPECT_TRUE(screen_->guideConfirmShown()) << c.name;
        EXPECT_FALSE(screen_->gameObject()->FindDeep("CloseButton")->GetComponent<UiTouchable>()->interactable);
        EXPECT_TRUE(screen_->gameObject()->FindDeep("GuideYes")->GetComponent<UiTouchable>()->interactable);
        if (c.replayed)
            screen_->ConfirmGuideOnClick();
        else
            screen_->CancelGuideOnClick();
        EXPECT_FALSE(screen_->guideConfirmShown()) << c.name;
        EXPECT_EQ(save.GetUIGuideState(UIGuideType::GamePlayerUIAttackGuide), c.replayed) << c.name;
        EXPECT_EQ(save.GetNewPlayerState(), c.replayed) << c.name;
    }
    // Only the tutorial starts over.
    EXPECT_EQ(save.GetItemNum(PlayerData::ItemType::Coin), 4321);
}

}  // namespace
}  // namespace hl
