// The HUD's run rules in a whole game scene started from the command line: the energy bar, health.
#include "app/ComponentTypes.h"
#include "app/HeroBot.h"
#include "app/HeroInput.h"
#include "app/Scenes.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/PlayerController.h"
#include "core/PlayerSkillItemData.h"
#include "core/RunTables.h"
#include "frontend/EventLayerController.h"
#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiEventCamera.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace hl {
namespace {

// Loads the real game scene for each test and drives it by direct calls, injected keys and
// injected pointers. data_, hero_ and hud_ point into that scene and are fetched again by each
// SetUp().
class GamePlayerUIRunTest : public ::testing::Test {
  protected:
    // The order counts: component types are registered before the templates load, and the player's
    // model, level, weapons and bullets are set before the scene loads, so that the run starts
    // from them.
    void SetUp() override {
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = true;  // the scene hands the run over by itself
        HeroBot::enabled = false;     // the player's own hands (a bot run earlier in this process may have set it)
        RegisterComponentTypes();
        Templates::LoadAll();
        Scenes::RegisterAll(engine_);
        PlayerData::Instance().SetSelectedModel(120);
        PlayerData::Instance().SetSelectedLevel(1);
        // A player past the tutorial: every control on screen from the start.
        PlayerData::Instance().SetNewPlayerToFalse();
        // A pistol and a rifle, so that a dry rifle has a pistol to fall back to.
        PlayerData::Instance().SetEquipWeaponState({101, 201});
        PlayerData::Instance().SetItemNum(PlayerData::ItemType::BulletCount, 50);
        ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
        // A few frames let the scene finish starting up; the checks below then require a visible
        // HUD and a run that is not paused.
        engine_.RunFrames(3);
        data_ = GameData::Instance();
        hero_ = PlayerController::Instance();
        ASSERT_NE(data_, nullptr);
        ASSERT_NE(hero_, nullptr);
        ASSERT_NE(GamePlayerUIControllor::Instance(), nullptr);
        ASSERT_TRUE(GamePlayerUIControllor::Instance()->gameObject()->activeInHierarchy());
        ASSERT_FALSE(data_->isPause);
        hud_ = GamePlayerUIControllor::Instance();
    }
    void TearDown() override { GlobalConst::ResetForTests(); }
    // Turns seconds into 60 Hz frames. Adding 0.5 rounds to the nearest frame, so a product such
    // as 173.9999 gives 174 frames and not 173.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    // Members are destroyed in reverse order, so the engine and its scene go while the recording
    // host and the tables still exist.
    test::RunTables tables_;
    test::ScopedRecordingHost host_;
    Engine engine_;
    // True only when the object and all its parents are active. The name has to exist below the
    // HUD, since the result of FindDeep is used unchecked.
    bool Shown(const char* name) { return hud_->gameObject()->FindDeep(name)->activeInHierarchy(); }
    int Coins() { return PlayerData::Instance().GetItemNum(PlayerData::ItemType::Coin); }
    void HoldRifle() {
        hero_->ChangeUseWeapon(201);
        // The hundreds of a weapon id give its kind: 201 / 100 is 2, a rifle, and 101 / 100 is 1,
        // a pistol.
        ASSERT_EQ(data_->curUseWeaponId / 100, 2);
    }
    // A pointer at canvas coordinates, through the UI camera.
    void Touch(long long id, PointerPhase phase, glm::vec2 canvas) {
        // The input takes screen pixels, so the canvas point goes through the UI camera first. One
        // frame runs after the injection so that the HUD has handled the pointer when Touch
        // returns.
        Camera* cam = hud_->uiCamera->camera();
        const glm::vec3 screen = cam->WorldToScreenPoint(glm::vec3(canvas, 0.0f));
        engine_.input().InjectPointer(id, phase, glm::vec2(screen));
        engine_.RunFrames(1, 1.0f / 60.0f);
    }

    GameData* data_ = nullptr;
    PlayerController* hero_ = nullptr;
    GamePlayerUIControllor* hud_ = nullptr;
};

// Reaching maxMp starts the state inside the setter, with no frame in between. The two waits add
// up to 0.5 s before and 0.5 s after violentTime, which brackets its end; the bar must then be
// empty and weapon 701 put away.
TEST_F(GamePlayerUIRunTest, AFullEnergyBarTransformsTheHeroForItsViolentTime) {
    data_->curMp(data_->maxMp);
    EXPECT_TRUE(data_->isViolentState);
    EXPECT_EQ(data_->curUseWeaponId, 701);
    Run(data_->violentTime - 0.5f);
    EXPECT_TRUE(data_->isViolentState);
    Run(1.0f);
    EXPECT_FALSE(data_->isViolentState);
    EXPECT_FLOAT_EQ(data_->curMp(), 0.0f);
    EXPECT_NE(data_->curUseWeaponId, 701);
}

// Death is set in the same call that empties the health, while the pause follows only after some
// run time.
TEST_F(GamePlayerUIRunTest, NoHealthLeftEndsTheHero) {
    data_->curHp(1.0f);
    EXPECT_FALSE(hero_->isDead);
    data_->curHp(0.0f);
    EXPECT_TRUE(hero_->isDead);
    Run(1.5f);
    EXPECT_TRUE(data_->isPause);  // the death screen's moment, after the hero's fall
}

TEST_F(GamePlayerUIRunTest, ARunStartedFromTheCommandLineShowsItsHudWithoutALoadingPage) {
    EXPECT_EQ(LoadingPage::Instance, nullptr);
    EXPECT_EQ(GameUIManager::Instance->curBoxType, UISceneModuleType::GamePlayerUI);
    EXPECT_NE(GameUIManager::Instance->dialogBox, nullptr);
    EXPECT_FALSE(GlobalConst::FirstIn);
    EXPECT_TRUE(Shown("FireButton"));
    EXPECT_EQ(hud_->coinText->text, "0");
    EXPECT_FLOAT_EQ(hud_->hpProgress->fillAmount, 1.0f);
}

// The limit itself is fatal: 0.1 leaves the hero alive, while 0.0 and -0.1 both kill.
TEST_F(GamePlayerUIRunTest, HealthAtZeroOrBelowEndsTheHeroAndAboveDoesNot) {
    struct Case {
        float hp;
        bool dead;
    };
    for (const Case c : {Case{0.1f, false}, Case{0.0f, true}, Case{-0.1f, true}}) {
        // Death is not undone by setting health again, so each case loads a fresh scene. Calling
        // SetUp and TearDown by hand is possible because the first fetches the pointers anew and
        // the second only resets the global constants.
        SetUp();
        data_->curHp(c.hp);
        EXPECT_EQ(hero_->isDead, c.dead) << c.hp;
        TearDown();
    }
}

// Walks the counter through its displays: a number for a rifle with bullets, the unlimited sign
// for a pistol, and the sign again for a rifle once unlimited bullets are owned. The buy button
// changes along with it.
TEST_F(GamePlayerUIRunTest, TheBulletCounterShowsTheStockTheUnlimitedSignOrFallsBackToThePistol) {
    UiLabel* count = hud_->bulletCountText;
    // A rifle with bullets: the count, and the buy button offers bullets.
    HoldRifle();
    data_->bulletCount(35);
    EXPECT_TRUE(Shown("bulletCountText"));
    EXPECT_EQ(count->text, "35");
    EXPECT_FALSE(Shown("noLimitImage"));
    EXPECT_TRUE(Shown("bulletSprite"));
    EXPECT_FALSE(Shown("buyBulletPS"));
    // The rifle runs dry: back to the pistol, the sign, and the buy button shows the dry rifle.
    const std::string rifleIcon = hud_->weaponImage->sprite.name();
    // Writing zero does the whole fallback at once: the weapon in hand changes and the buy button
    // takes the rifle's icon. The icon name is saved beforehand because weaponImage no longer
    // shows it afterwards.
    data_->bulletCount(0);
    EXPECT_EQ(data_->curUseWeaponId / 100, 1);
    EXPECT_TRUE(Shown("noLimitImage"));
    EXPECT_FALSE(Shown("bulletCountText"));
    EXPECT_TRUE(Shown("buyBulletPS"));
    EXPECT_TRUE(Shown("weaponSprite"));
    EXPECT_EQ(hud_->weaponSprite->sprite.name(), rifleIcon);
    EXPECT_NE(hud_->weaponImage->sprite.name(), rifleIcon);
    // A pistol in hand needs no bullets: nothing changes weapon.
    data_->bulletCount(0);
    EXPECT_EQ(data_->curUseWeaponId / 100, 1);
    EXPECT_TRUE(Shown("noLimitImage"));
    // Unlimited bullets owned: the sign, and nothing to buy.
    HoldRifle();
    // This flag is a plain field and refreshes nothing by itself; the counter is written next so
    // that the HUD takes notice.
    data_->isForeverNoLimitBullet = true;
    data_->bulletCount(5);
    EXPECT_TRUE(Shown("noLimitImage"));
    EXPECT_FALSE(Shown("bulletCountText"));
    EXPECT_FALSE(Shown("BuyBulletButton"));
    EXPECT_EQ(data_->curUseWeaponId / 100, 2);
}

// The shield stands for the items here. A stock of 2 drops to 1 and leaves the 1000 coins alone;
// with no stock, cost + 5 coins drop to 5; cost - 1 coins buy nothing and stay. In the violent
// state even a stocked item is refused and nothing is taken.
TEST_F(GamePlayerUIRunTest, AnItemIsPaidFromTheStockThenFromItsPriceOrNotAtAll) {
    PlayerData& save = PlayerData::Instance();
    PlayerSkillItemData* shield = hud_->protectShieldItemData;
    ASSERT_NE(shield, nullptr);
    ASSERT_EQ(shield->costType, PlayerData::ItemType::Coin);
    struct Case {
        const char* what;
        int stock;
        PlayerData::ItemType costType;
        int coins, jewels;
        bool violent;
        bool starts;
        int stockAfter, coinsAfter, jewelsAfter;
    };
    // The price is read from the item, so the table holds whatever the shield costs.
    const int cost = shield->costCount;
    using IT = PlayerData::ItemType;
    const Case cases[] = {
        {"stock", 2, IT::Coin, 1000, 0, false, true, 1, 1000, 0},
        {"coins", 0, IT::Coin, cost + 5, 0, false, true, 0, 5, 0},
        {"jewels", 0, IT::Jewel, 0, cost, false, true, 0, 0, 0},
        {"none", 0, IT::Coin, cost - 1, 0, false, false, 0, cost - 1, 0},
        {"violent", 2, IT::Coin, 1000, 0, true, false, 2, 1000, 0},
    };
    for (const Case& c : cases) {
        // The cases share one scene. A shield or violent state left from the case before would
        // make the next tap do nothing, so both are ended first.
        hud_->StopProtectShield();
        if (data_->isViolentState) hud_->StopViolentState();
        save.SetItemNum(IT::ProtectShield, c.stock);
        save.SetItemNum(IT::Coin, c.coins);
        save.SetItemNum(IT::Jewel, c.jewels);
        shield->costType = c.costType;
        // The button shows either a price or a count, depending on the stock, and has to follow
        // the save without a frame passing.
        EXPECT_EQ(shield->costContentTran->activeSelf(), c.stock == 0) << c.what;
        EXPECT_EQ(shield->countText->gameObject()->activeSelf(), c.stock > 0) << c.what;
        // Filling the energy bar is the way into the violent state, and the next check makes sure
        // that it began only in the case that asks for it.
        if (c.violent) data_->curMp(data_->maxMp);
        ASSERT_EQ(data_->isViolentState, c.violent) << c.what;
        hud_->ProtectShieldOnClick();
        EXPECT_EQ(data_->IsProtectShield(), c.starts) << c.what;
        EXPECT_EQ(hud_->shieldRunning(), c.starts) << c.what;
        EXPECT_EQ(save.GetItemNum(IT::ProtectShield), c.stockAfter) << c.what;
        EXPECT_EQ(Coins(), c.coinsAfter) << c.what;
        EXPECT_EQ(save.GetItemNum(IT::Jewel), c.jewelsAfter) << c.what;
    }
    // A second tap while the shield is up takes nothing.
    hud_->StopViolentState();
    // Ends the shield that an earlier case may have left, so that the first of the two taps below
    // starts one and the second meets it running: 3 in stock becomes 2, not 1.
    hud_->StopProtectShield();
    save.SetItemNum(IT::ProtectShield, 3);
    hud_->ProtectShieldOnClick();
    hud_->ProtectShieldOnClick();
    EXPECT_EQ(save.GetItemNum(IT::ProtectShield), 2);
    EXPECT_EQ(hud_->protectShieldItemData->countText->text, "X2");
    // The violent state ends a running shield.
    data_->curMp(data_->maxMp);
    EXPECT_FALSE(data_->IsProtectShield());
}

// Starts from a dry rifle with the pistol in hand. One coin below the price changes neither
// bullets nor weapon; a paid purchase adds the bullets and puts the rifle back in the hero's
// hands.
TEST_F(GamePlayerUIRunTest, BuyingBulletsTakesCoinsAndReturnsToTheDryWeapon) {
    HoldRifle();
    data_->bulletCount(0);
    ASSERT_EQ(data_->curUseWeaponId / 100, 1);
    PlayerData::Instance().SetItemNum(PlayerData::ItemType::Coin,
                                      GamePlayerUIControllor::buyBulletCoinCost - 1);
    hud_->BuyBulletOnClick();
    EXPECT_EQ(data_->bulletCount(), 0);
    EXPECT_EQ(data_->curUseWeaponId / 100, 1);

    PlayerData::Instance().SetItemNum(PlayerData::ItemType::Coin, 250);
    hud_->BuyBulletOnClick();
    // 250 coins less the price of 200 leave 50. The stock was 0, so the counter then reads 100,
    // and the second purchase doubles it.
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(data_->bulletCount(), GamePlayerUIControllor::buyBulletAdd);
    EXPECT_EQ(data_->curUseWeaponId / 100, 2);
    EXPECT_FALSE(Shown("buyBulletPS"));
    EXPECT_TRUE(Shown("bulletSprite"));
    EXPECT_EQ(hud_->bulletCountText->text, "100");
    // With the rifle still in hand a purchase only adds bullets.
    PlayerData::Instance().SetItemNum(PlayerData::ItemType::Coin, 200);
    hud_->BuyBulletOnClick();
    EXPECT_EQ(data_->bulletCount(), 2 * GamePlayerUIControllor::buyBulletAdd);
    EXPECT_EQ(data_->curUseWeaponId / 100, 2);
}

// Each state runs 1 s, is paused, and then runs duration - 1.5 s and 1 s more. With a duration of
// 10 s, it must still be on after 9.5 s of unpaused time and over after 10.5 s.
TEST_F(GamePlayerUIRunTest, TimedStatesStandStillWhilePaused) {
    struct Case {
        const char* what;
        std::function<void()> start;
        std::function<bool()> running;
        float duration;
    };
    const Case cases[] = {
        {"violent", [&] { data_->curMp(data_->maxMp); }, [&] { return data_->isViolentState; },
         data_->violentTime},
        {"shield", [&] { hud_->StartProtectShield(); }, [&] { return data_->IsProtectShield(); },
         data_->protectShieldValue},
        {"slow motion", [&] { hud_->StartBulletTime(); }, [&] { return data_->IsBulletTime(); },
         data_->bulletTimeValue},
    };
    for (const Case& c : cases) {
        // Keeps the waits meaningful: above 2 s, the stretch of duration - 1.5 s after the pause
        // is longer than half a second.
        ASSERT_GT(c.duration, 2.0f) << c.what;
        c.start();
        ASSERT_TRUE(c.running()) << c.what;
        Run(1.0f);
        data_->IsPause(true);
        // Longer than the whole duration, so a timer that went on counting during the pause would
        // have run out.
        Run(c.duration + 5.0f);
        EXPECT_TRUE(c.running()) << c.what;
        data_->IsPause(false);
        Run(c.duration - 1.5f);
        EXPECT_TRUE(c.running()) << c.what;
        Run(1.0f);
        EXPECT_FALSE(c.running()) << c.what;
    }
    // Slow motion put everything back: the enemies' time scale and the masks.
    EXPECT_FLOAT_EQ(data_->bulletTime, 1.0f);
    EXPECT_FALSE(Shown("bulletTimeMask"));
    EXPECT_FALSE(Shown("protectShieldMask"));
    EXPECT_TRUE(hud_->bulletTimeCollider->interactable);
}

TEST_F(GamePlayerUIRunTest, TheShieldMaskEmptiesFromTheTopAndShowsTheSecondsLeft) {
    hud_->StartProtectShield();
    EXPECT_TRUE(Shown("protectShieldMask"));
    // While the shield runs its button takes no touches; the mask covers it and shows the time
    // left.
    EXPECT_FALSE(hud_->protectShieldCollider->interactable);
    Run(data_->protectShieldValue / 2.0f);
    // At half time half of the mask is left. The tolerance leaves room for whole frames.
    EXPECT_NEAR(hud_->protectShieldMask->fillAmount, 0.5f, 0.02f);
    EXPECT_EQ(hud_->protectShieldMask->fillAxis, UiSprite::FillAxis::Y);
    EXPECT_FALSE(hud_->protectShieldMask->fillFromEnd);
    // Seconds are rounded up: with 3.5 s left, for example, the label reads 4.
    EXPECT_EQ(hud_->protectShieldTimeText->text,
              std::to_string(static_cast<int>(std::ceil(data_->protectShieldValue / 2.0f))));
}

// One pointer id is kept for the whole gesture, so this is a single finger that goes down once.
// The direction has to follow the button under it, and the one left behind must be let go, or the
// hero would hold both.
TEST_F(GamePlayerUIRunTest, AFingerSlidingFromOneDirectionButtonToTheOtherSwitchesDirection) {
    const glm::vec2 left(hud_->LeftButton->transform()->position());
    const glm::vec2 right(hud_->RightButton->transform()->position());
    Touch(1, PointerPhase::Down, left);
    EXPECT_TRUE(hero_->isTouchLeft);
    EXPECT_FALSE(hero_->isTouchRight);
    // Slide across without lifting the finger.
    Touch(1, PointerPhase::Held, (left + right) / 2.0f + glm::vec2(-20.0f, 0.0f));
    // Two held steps, first a point just left of the middle and then the right button, make it a
    // slide and not a jump.
    Touch(1, PointerPhase::Held, right);
    EXPECT_FALSE(hero_->isTouchLeft);
    EXPECT_TRUE(hero_->isTouchRight);
    EXPECT_EQ(hud_->btnName, "RightButton");
    // And back.
    Touch(1, PointerPhase::Held, left);
    EXPECT_TRUE(hero_->isTouchLeft);
    EXPECT_FALSE(hero_->isTouchRight);
    // Lifting the finger lets go of both.
    Touch(1, PointerPhase::Up, left);
    // The release gets one more frame before the flags and the button name are expected to be
    // clear.
    engine_.RunFrames(1, 1.0f / 60.0f);
    EXPECT_FALSE(hero_->isTouchLeft);
    EXPECT_FALSE(hero_->isTouchRight);
    EXPECT_TRUE(hud_->btnName.empty());
}

// The labels run towards the new numbers instead of jumping. After 0.5 s the coins lie strictly
// between 0 and 120, and after 1.1 s they have arrived. The score of 456.7 is shown without its
// fraction, not rounded up to 457.
TEST_F(GamePlayerUIRunTest, CountersCountUpToTheRunsNumbersInASecond) {
    data_->curCoin(120);
    data_->curScore(456.7f);
    Run(0.5f);
    const int midCoins = hud_->coinCount;
    EXPECT_GT(midCoins, 0);
    EXPECT_LT(midCoins, 120);
    EXPECT_EQ(hud_->coinText->text, std::to_string(midCoins));
    Run(0.6f);
    EXPECT_EQ(hud_->coinText->text, "120");
    EXPECT_EQ(hud_->scoreText->text, "456");
}

TEST_F(GamePlayerUIRunTest, KeysPressTheHudsButtonsUnderTheSameRules) {
    // A full key press: down for one frame, up for the next. Without a frame in between, the two
    // injections could cancel out before the HUD sees the key.
    auto press = [&](SDL_Scancode key) {
        engine_.input().InjectKey(key, true);
        engine_.RunFrames(1, 1.0f / 60.0f);
        engine_.input().InjectKey(key, false);
        engine_.RunFrames(1, 1.0f / 60.0f);
    };
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(PlayerData::ItemType::ProtectShield, 1);
    press(SDL_SCANCODE_1);
    EXPECT_TRUE(data_->IsProtectShield());
    EXPECT_EQ(save.GetItemNum(PlayerData::ItemType::ProtectShield), 0);
    // No stock and no coins: the key does nothing, as the button would.
    save.SetItemNum(PlayerData::ItemType::BulletTime, 0);
    save.SetItemNum(PlayerData::ItemType::Coin, 0);
    press(SDL_SCANCODE_3);
    EXPECT_FALSE(data_->IsBulletTime());
    // Exactly the price, so this also checks that the last coin may be spent.
    save.SetItemNum(PlayerData::ItemType::Coin, GamePlayerUIControllor::buyBulletCoinCost);
    const int bullets = data_->bulletCount();
    press(SDL_SCANCODE_B);
    EXPECT_EQ(data_->bulletCount(), bullets + GamePlayerUIControllor::buyBulletAdd);

    // Moving depends on the key being held, so D is pressed and released in separate steps, with a
    // check in between.
    engine_.input().InjectKey(SDL_SCANCODE_D, true);
    engine_.RunFrames(1, 1.0f / 60.0f);
    EXPECT_TRUE(hud_->rightHeld());
    EXPECT_TRUE(hero_->isTouchRight);
    engine_.input().InjectKey(SDL_SCANCODE_D, false);
    engine_.RunFrames(1, 1.0f / 60.0f);
    EXPECT_FALSE(hero_->isTouchRight);
}

// The red frame fades in and out again: it is clearly visible 0.2 s after the hit, and switched
// off with zero alpha after 1.4 s. The second half follows the two weapon icons through a swap and
// the violent state.
TEST_F(GamePlayerUIRunTest, AHitFlashesTheScreenFrameAndTheWeaponIconFollowsTheHand) {
    hero_->BeAttack(1.0f);
    EXPECT_TRUE(Shown("GetInjuredEffect"));
    Run(0.2f);
    EXPECT_GT(hud_->imageGetInjuredEffectTop->color.a, 0.2f);
    Run(1.2f);
    EXPECT_FALSE(Shown("GetInjuredEffect"));
    EXPECT_FLOAT_EQ(hud_->imageGetInjuredEffectTop->color.a, 0.0f);

    // The pistol is taken in hand first so that its icon name can be noted and recognised later on
    // the buy button.
    hero_->ChangeUseWeapon(101);
    const std::string pistol = hud_->weaponImage->sprite.name();
    hero_->ChangeUseWeapon(201);
    EXPECT_NE(hud_->weaponImage->sprite.name(), pistol);
    // The buy button keeps the face of the weapon put down.
    EXPECT_EQ(hud_->weaponSprite->sprite.name(), pistol);
    // The violent gun shows in hand but is never offered for sale.
    const std::string rifle = hud_->weaponImage->sprite.name();
    data_->curMp(data_->maxMp);
    EXPECT_NE(hud_->weaponImage->sprite.name(), rifle);
    EXPECT_EQ(hud_->weaponSprite->sprite.name(), pistol);
    // Ending the state early must bring back the rifle that was in hand before it.
    hud_->StopViolentState();
    EXPECT_EQ(hud_->weaponImage->sprite.name(), rifle);
}

// Follows the current module, the event layer and the pause flag from the HUD to the pause menu,
// through the countdown and back. The event layer decides which screen takes touches, so it has to
// change with the module.
TEST_F(GamePlayerUIRunTest, PauseStopsTheRunAndContinueResumesItAfterTheCountdown) {
    GameUIManager* ui = GameUIManager::Instance;
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->Module(UISceneModuleType::GamePause), nullptr);
    ASSERT_NE(ui->Module(UISceneModuleType::GameResume), nullptr);
    // A tap while paused by something else does nothing.
    data_->IsPause(true);
    hud_->PuaseButtonOnClick();
    EXPECT_EQ(ui->curBoxType, UISceneModuleType::GamePlayerUI);
    data_->IsPause(false);

    hud_->PuaseButtonOnClick();
    EXPECT_EQ(ui->curBoxType, UISceneModuleType::GamePause);
    EXPECT_EQ(EventLayerController::Instance->eventLayer(), EventLayer::FirstDialog);
    EXPECT_TRUE(data_->isPause);
    Run(0.5f);
    // The back key (Escape) is Continue: the countdown runs in real seconds with the run still paused.
    engine_.input().InjectKey(SDL_SCANCODE_ESCAPE, true);
    engine_.RunFrames(1);
    engine_.input().InjectKey(SDL_SCANCODE_ESCAPE, false);
    EXPECT_EQ(ui->curBoxType, UISceneModuleType::GameResume);
    // During the countdown neither the menu nor the HUD may take touches, so the layer is Nothing
    // until the run resumes.
    EXPECT_EQ(EventLayerController::Instance->eventLayer(), EventLayer::Nothing);
    // Together with the next wait this brackets the end of the countdown: still paused after 2.85
    // s, running again soon after 3 s.
    Run(2.85f);
    EXPECT_TRUE(data_->isPause);
    Run(0.2f);
    EXPECT_FALSE(data_->isPause);
    EXPECT_EQ(ui->curBoxType, UISceneModuleType::GamePlayerUI);
    EXPECT_EQ(EventLayerController::Instance->eventLayer(), EventLayer::UI);
    // The run resumes before the closed screens are checked; half a second is allowed for both to
    // be switched off.
    Run(0.5f);
    EXPECT_FALSE(ui->Module(UISceneModuleType::GamePause)->gameObject()->activeSelf());
    EXPECT_FALSE(ui->Module(UISceneModuleType::GameResume)->gameObject()->activeSelf());
}

// The menu must be up as soon as the engine is told of the pause, because no frame runs between
// the call and the check.
TEST_F(GamePlayerUIRunTest, LosingTheWindowMidRunOpensThePauseMenu) {
    GameUIManager* ui = GameUIManager::Instance;
    ASSERT_NE(ui, nullptr);
    engine_.SetApplicationPaused(true);
    EXPECT_EQ(ui->curBoxType, UISceneModuleType::GamePause);
    EXPECT_TRUE(data_->isPause);
    // Coming back leaves the menu up until the player continues.
    engine_.SetApplicationPaused(false);
    Run(1.0f);
    EXPECT_EQ(ui->curBoxType, UISceneModuleType::GamePause);
    EXPECT_TRUE(data_->isPause);
    // Already paused (a screen is up): focus lost again opens nothing more.
    engine_.SetApplicationPaused(true);
    EXPECT_EQ(ui->curBoxType, UISceneModuleType::GamePause);
    engine_.SetApplicationPaused(false);
}

TEST_F(GamePlayerUIRunTest, HoldingTheFireKeyOnAOneShotGunFiresAtItsCoolDown) {
    hero_->ChangeUseWeapon(101);
    ASSERT_EQ(data_->curUseWeaponId / 100, 1);
    HeroInput* keys = hero_->gameObject()->GetComponent<HeroInput>();
    ASSERT_NE(keys, nullptr);
    // Holds the key for 2 s and returns how many shots that gave. The counter goes on across
    // calls, so the difference is taken.
    auto shotsWhileHeld = [&](bool repeat) {
        keys->repeatFireWhileHeld = repeat;
        const int before = hero_->shotsFired;
        engine_.input().InjectKey(SDL_SCANCODE_J, true);
        Run(2.0f);
        engine_.input().InjectKey(SDL_SCANCODE_J, false);
        // The extra second counts any late shot in this call and lets the gun cool down before the
        // next one.
        Run(1.0f);
        return hero_->shotsFired - before;
    };
    EXPECT_EQ(shotsWhileHeld(false), 1);  // the button's rule: one shot per press
    EXPECT_GE(shotsWhileHeld(true), 5);   // a 0.28 s cool-down: about seven in 2 s
}

TEST_F(GamePlayerUIRunTest, EveryControlIsWholeOnScreenAt4To3And16To9And21To9) {
    // The screen size is static state of Camera, so it is put back when the test ends, also after
    // a failure.
    test::ScopedScreenSize restore;
    // Width over height is about 1.33, 1.78 and 2.37 for the shapes in the test's name; the square
    // at 1.0 is narrower still and leaves the least room at the sides.
    const glm::ivec2 screens[] = {{1024, 768}, {1280, 720}, {2560, 1080}, {800, 800}};
    for (const glm::ivec2& pixels : screens) {
        SCOPED_TRACE(std::to_string(pixels.x) + "x" + std::to_string(pixels.y));
        Camera::SetScreenSize(pixels);
        // The layout needs frames to take up the new size before positions are read.
        engine_.RunFrames(2, 1.0f / 60.0f);
        Camera* cam = hud_->uiCamera->camera();
        int checked = 0;
        // Walks the HUD's tree from the top. A hidden object ends its branch, as nothing below it
        // can be on screen; a std::function is used so that the lambda can call itself.
        std::function<void(GameObject*)> visit = [&](GameObject* go) {
            if (!go->activeInHierarchy()) return;
            if (auto* touch = go->GetComponent<UiTouchable>()) {
                const glm::vec3 centre = go->transform()->position();
                // Half the touch area in world units: a width of 100 at a scale of 0.5 reaches 25
                // to each side of the centre.
                const glm::vec2 half = 0.5f * touch->size * glm::vec2(go->transform()->lossyScale());
                const glm::vec3 low = cam->WorldToScreenPoint(centre - glm::vec3(half, 0.0f));
                const glm::vec3 high = cam->WorldToScreenPoint(centre + glm::vec3(half, 0.0f));
                // Taking the smaller and the larger x keeps the check right for a mirrored
                // control, whose negative scale swaps the two corners. Half a pixel is allowed for
                // rounding.
                EXPECT_GE(std::min(low.x, high.x), -0.5f) << go->name;
                EXPECT_LE(std::max(low.x, high.x), pixels.x + 0.5f) << go->name;
                ++checked;
            }
            for (Transform* child : go->transform()->children()) visit(child->gameObject());
        };
        visit(hud_->gameObject());
        // Without a lower limit the test would also pass if the walk found no controls.
        EXPECT_GE(checked, 8);  // pause, fire, the two directions, the three items, the weapon swap
        // Where the layout fits as it is, it stays as laid out.
        if (pixels == glm::ivec2(1280, 720)) {
            EXPECT_EQ(hud_->TopContent->transform()->localScale(), glm::vec3(1.0f));
        }
    }
}

}  // namespace
}  // namespace hl
