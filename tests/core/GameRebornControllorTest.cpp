// The revive offer in a whole game scene: when it comes, what is free and what costs, what it shows,
// and where each of its buttons leads.
#include "core/GameRebornControllor.h"

#include "app/RebornBot.h"
#include "core/GameController.h"
#include "core/RunEndTestWorld.h"
#include "data/ModelData.h"
#include "frontend/CharacterDetailControllor.h"
#include "frontend/TranslucentUIMaskManager.h"
#include "frontend/UIGuideControllor.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"

namespace hl {
namespace {

// Each test drives a run to a death, then checks the offer and its handlers against the run state
// in data_ and the stored counters in PlayerData.
class GameRebornControllorTest : public test::RunEndTestWorld {
  protected:
    void SetUp() override {
        RunEndTestWorld::SetUp();
        // While this guide is pending, a death puts the tutorial's step in front of the offer, so
        // checks that the offer itself is in front need it off. Tests that start a new run clear
        // it again after StartRun.
        PlayerData::Instance().SetUIGuideToFalse(UIGuideType::GameRebornGuide);
    }
    // Reads the static on every call instead of keeping a pointer, so it still finds the offer
    // after a test has loaded the scene anew.
    GameRebornControllor* Offer() { return GameRebornControllor::Instance; }
    // Asks for activity in the hierarchy, so an element under a switched-off parent counts as
    // hidden. The name must exist below the offer, because the result of the search is used
    // unchecked.
    bool Shown(const char* name) { return Offer()->gameObject()->FindDeep(name)->activeInHierarchy(); }
};

// Checks the two static rules alone, without a scene. Being free and being counted are separate
// answers: a revive that is free for its level or for the tutorial leaves the quota untouched.
TEST(GameRebornFreeRule, FreeWhileFreeRevivesLastOnEarlyLevelsAndForTheTutorial) {
    struct Case {
        int used, allowed, level;
        bool wuJin, guide;
        bool free, counted;
    };
    // The quota test is used < allowed: 1 of 2 is still free, 2 of 2 is priced. Level 1 with 0 of
    // 2 used is free but not counted, because the early level takes precedence over the quota; in
    // the endless mode the same numbers do count.
    const Case cases[] = {
        {0, 2, 3, false, false, true, true},    // free revives left
        {1, 2, 5, false, false, true, true},
        {2, 2, 3, false, false, false, false},  // used up: priced
        {5, 2, 8, false, false, false, false},
        {9, 2, 1, false, false, true, false},   // levels 1 and 2 are always free and never counted
        {9, 2, 2, false, false, true, false},
        {0, 2, 1, false, false, true, false},
        {9, 2, 1, true, false, false, false},   // the endless mode has no early levels
        {0, 2, 1, true, false, true, true},
        {9, 2, 7, false, true, true, false},    // the tutorial's revive
        {0, 0, 3, false, false, false, false},  // no free revives at all
    };
    for (const Case& c : cases) {
        const bool free = GameRebornControllor::IsFreeReborn(c.used, c.allowed, c.level, c.wuJin, c.guide);
        EXPECT_EQ(free, c.free) << c.used << "/" << c.allowed << " level " << c.level;
        // Takes the result of the first rule as input, so the two must be called in this order and
        // with the same run values.
        EXPECT_EQ(GameRebornControllor::CountsAsFreeReborn(free, c.guide, c.level, c.wuJin), c.counted)
            << c.used << "/" << c.allowed << " level " << c.level;
    }
}

TEST_F(GameRebornControllorTest, DeathShowsTheOfferAndAFreeReviveStandsTheHeroUp) {
    PlayerData::Instance().SetFreeRebornTimes(0);
    // Level 3 is the first level where the quota decides. On levels 1 and 2 the revive would be
    // free anyway and the counter checked below would stay at 0.
    StartRun(3);
    PlayerData::Instance().SetUIGuideToFalse(UIGuideType::GameRebornGuide);
    Die();
    ASSERT_TRUE(Front(T::GameReborn));
    EXPECT_TRUE(Active(T::GameReborn));
    EXPECT_TRUE(data_->isPause);
    EXPECT_TRUE(Offer()->bIsFreeReborn);
    EXPECT_FALSE(Shown("Price"));
    EXPECT_EQ(HostEvents("SendEvent", "Advertisement"), 1);  // RebornStart
    EXPECT_EQ(Offer()->textPayBt->text, RunSettings::Instance().rebornFreeButtonText);

    // Pressed twice in one frame: one revive, one free revive used.
    Offer()->RebornOnClick();
    // The first press has already answered the offer. If the second were handled too, the counter
    // below would read 2 instead of 1.
    Offer()->RebornOnClick();
    EXPECT_FALSE(data_->isPause);
    EXPECT_FLOAT_EQ(data_->curHp(), data_->maxHp);
    EXPECT_FALSE(PlayerController::Instance()->isDead);
    EXPECT_EQ(PlayerData::Instance().GetFreeRebornTimes(), 1);
    EXPECT_TRUE(Front(T::GamePlayerUI));
    // Play goes on for half a second, so the offer must also stay away and not merely close in the
    // frame of the press.
    Run(0.5f);
    EXPECT_FALSE(Active(T::GameReborn));
}

// Covers both currencies on either side of the price of 30: 30 jewels leave 0, 29 stay 29, 37
// coins leave 7 and 0 stay 0.
TEST_F(GameRebornControllorTest, APricedRevivePaysWhenThePlayerCanAndOtherwiseChangesNothing) {
    struct Case {
        IT costType;
        int held;
        bool revives;
    };
    const int price = 30;
    for (const Case c : {Case{IT::Jewel, price, true}, Case{IT::Jewel, price - 1, false}, Case{IT::Coin, price + 7, true},
                         Case{IT::Coin, 0, false}}) {
        PlayerData& save = PlayerData::Instance();
        // Used equals allowed, so the quota is spent and, on level 3 without the tutorial, the
        // revive has to be priced.
        save.SetFreeRebornTimes(RunSettings::Instance().freeRebornTimes);
        RunSettings::Instance().rebornCostType = c.costType;
        RunSettings::Instance().rebornCostCount = price;
        StartRun(3);
        PlayerData::Instance().SetUIGuideToFalse(UIGuideType::GameRebornGuide);
        // Both stocks are emptied before the tested one is filled, so a revive paid from the wrong
        // currency cannot pass.
        save.SetItemNum(IT::Coin, 0);
        save.SetItemNum(IT::Jewel, 0);
        save.SetItemNum(c.costType, c.held);
        Die();
        ASSERT_TRUE(Front(T::GameReborn));
        EXPECT_FALSE(Offer()->bIsFreeReborn);
        EXPECT_TRUE(Shown("Price"));
        EXPECT_EQ(Offer()->imageCostType->sprite.name(), c.costType == IT::Coin ? "coin_icon" : "jewel_icon");
        EXPECT_EQ(Offer()->textCostCount->text, std::to_string(price));
        Offer()->RebornOnClick();
        // For a paying case this press comes after the revive and must not charge again; for a
        // refused case it must be refused once more with the stock unchanged.
        Offer()->RebornOnClick();
        // The run stays paused while the offer is open, so a cleared pause is the sign that the
        // revive went through.
        EXPECT_EQ(!data_->isPause, c.revives) << c.held;
        EXPECT_EQ(Item(c.costType), c.revives ? c.held - price : c.held) << c.held;
        EXPECT_EQ(save.GetFreeRebornTimes(), RunSettings::Instance().freeRebornTimes) << "a paid revive is not free";
        // A refused press leaves the offer in front, so the player can still close it.
        EXPECT_EQ(Front(T::GameReborn), !c.revives);
    }
}

TEST_F(GameRebornControllorTest, EarlyLevelsAndTheTutorialReviveForFreeWithoutUsingAFreeRevive) {
    struct Case {
        int level;
        bool guide;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
        PlayerData& save = PlayerData::Instance();
        // The counter starts at 7 and must still read 7 after each revive, which shows that
        // neither an early level nor the tutorial uses up the quota.
        save.SetFreeRebornTimes(7);
        StartRun(c.level);
        // Written after StartRun and for both values, so each case meets its death with exactly
        // the guide state it names. The assertion below proves that this raw entry is the one the
        // typed getter reads.
        save.SetProperty("UIGuide", "GameRebornGuide", c.guide);
        ASSERT_EQ(save.GetUIGuideState(UIGuideType::GameRebornGuide), c.guide);
        Die();
        EXPECT_TRUE(Active(T::GameReborn)) << c.level;
        EXPECT_TRUE(Offer()->bIsFreeReborn) << c.level;
        EXPECT_EQ(Offer()->isGuideReborn, c.guide);
        if (c.guide) {
            // The tutorial's step stands over the offer and its copy of the revive button revives.
            ASSERT_TRUE(Front(T::UIGuide));
            ASSERT_EQ(UIGuideControllor::Instance->GetGuideType(), UIGuideType::GameRebornGuide);
            // The step's dimming lies over the offer, not behind it.
            const UiSprite* dim = TranslucentUIMaskManager::Instance->blackSprite;
            // A smaller z is nearer to the viewer. From front to back the order must be guide
            // step, dimming, offer; otherwise the offer would stay bright or the step itself would
            // be dimmed.
            EXPECT_LT(dim->transform()->position().z, Offer()->transform()->position().z - 1.0f);
            EXPECT_GT(dim->transform()->position().z, UIGuideControllor::Instance->transform()->position().z);
            // The guide's own button has to pass the press on to the offer, since the pause, the
            // offer and the counter are checked below just as for a direct press.
            UIGuideControllor::Instance->GuideButtonOnClick();
            EXPECT_GT(dim->transform()->position().z, Offer()->transform()->position().z) << "back behind the dialogs";
            EXPECT_FALSE(save.GetUIGuideState(UIGuideType::GameRebornGuide)) << "the tutorial's revive comes once";
            EXPECT_FALSE(UIGuideControllor::Instance->IsShowing());
        } else {
            ASSERT_TRUE(Front(T::GameReborn)) << c.level;
            Offer()->RebornOnClick();
        }
        EXPECT_FALSE(data_->isPause) << c.level;
        EXPECT_FALSE(Active(T::GameReborn)) << c.level;
        EXPECT_EQ(save.GetFreeRebornTimes(), 7) << c.level;
    }
}

// The first death is answered with a revive so that the second can prove the offer is not limited
// to once per run. The back key then has to act like the close button.
TEST_F(GameRebornControllorTest, ClosingOrTheBackKeyLeadsToTheResultAndEveryDeathOffersAgain) {
    Die();
    ASSERT_TRUE(Front(T::GameReborn));
    Offer()->RebornOnClick();  // level 1: free
    Run(1.0f);
    Die();
    ASSERT_TRUE(Front(T::GameReborn));  // the second death offers again
    ui_->AndroidBackOnClick();
    EXPECT_TRUE(Front(T::GameEndingScore));
    EXPECT_TRUE(data_->isPause);
    // Closing is final: the handler can still be called once the result is up, but the hero must
    // stay dead and the run paused.
    Offer()->RebornOnClick();  // a late press after closing does nothing
    EXPECT_TRUE(data_->isPause);
    EXPECT_TRUE(PlayerController::Instance()->isDead);
}

// Other tests call the handlers directly. This one sends taps at screen positions, so it also
// fails when a button is moved, covered or not wired to its handler.
TEST_F(GameRebornControllorTest, TheOffersButtonsAnswerTapsWhereTheyAreDrawn) {
    Die();
    ASSERT_TRUE(Front(T::GameReborn));
    Run(0.5f);  // its arrival
    // The revive button. The run is on a level where the revive is free, so one tap is enough to
    // resume play.
    Tap({185.0f, -140.0f});
    EXPECT_FALSE(data_->isPause);
    EXPECT_TRUE(Front(T::GamePlayerUI));
    Run(1.0f);
    Die();
    ASSERT_TRUE(Front(T::GameReborn));
    Run(0.5f);
    Tap({262.0f, 168.0f});  // the close cross
    EXPECT_TRUE(Front(T::GameEndingScore));
}

// With this flag set, a death skips the offer and opens the result at once, while the host still
// gets its single Dead event.
TEST_F(GameRebornControllorTest, ThePaidHostVersionGoesStraightToTheResult) {
    PlayerData::Instance().SetIsAdPayVersion(true);
    Die();
    EXPECT_TRUE(Front(T::GameEndingScore));
    EXPECT_FALSE(Active(T::GameReborn));
    EXPECT_EQ(HostEvents("SendEvent", "Dead"), 1);
}

TEST_F(GameRebornControllorTest, TheOfferShowsTheRunsCoinsAndFruitsOrTheEndlessScore) {
    data_->curCoin(57);
    data_->RewardDictionary[IT::Banana] = 2;
    // Entered after the banana on purpose: the apple leading the row below cannot come from the
    // order of entry.
    data_->RewardDictionary[IT::Apple] = 1;
    Die();
    ASSERT_TRUE(Front(T::GameReborn));
    EXPECT_TRUE(Shown("LevelContent"));
    EXPECT_FALSE(Shown("WuJinContent"));
    EXPECT_EQ(Offer()->textLevelCoinCount->text, "57");
    ASSERT_EQ(Offer()->tranArrProps.size(), 3u);
    EXPECT_TRUE(Offer()->tranArrProps[0]->gameObject()->activeSelf());
    // Two of the three slots are in use, set 85 apart and centred on 0, hence -42.5 and 42.5. The
    // unused third slot is switched off.
    EXPECT_FLOAT_EQ(Offer()->tranArrProps[0]->localPosition().x, -42.5f);
    EXPECT_FLOAT_EQ(Offer()->tranArrProps[1]->localPosition().x, 42.5f);
    EXPECT_FALSE(Offer()->tranArrProps[2]->gameObject()->activeSelf());
    // In the run's fixed order of fruit kinds: the apple before the banana.
    EXPECT_EQ(Offer()->imageArrPropsIcon[0]->sprite.name(), "apple_icon");
    EXPECT_EQ(Offer()->textPropsCount[0]->text, "X1");
    EXPECT_EQ(Offer()->imageArrPropsIcon[1]->sprite.name(), "banana_icon");
    EXPECT_EQ(Offer()->textPropsCount[1]->text, "X2");
    EXPECT_EQ(Item(IT::Banana), 0);  // shown, not granted
    EXPECT_EQ(Offer()->nameText->text.find("NameStr"), std::string::npos);
    // The hero screen is built in this scene: the upgrade button is offered.
    EXPECT_TRUE(Shown("UpgradeButton"));

    StartRun(10000, "WuJin");
    // The fraction must not be shown: 1234.4 reads 1234.
    data_->curScore(1234.4f);
    Die();
    ASSERT_TRUE(Front(T::GameReborn));
    EXPECT_FALSE(Shown("LevelContent"));
    EXPECT_TRUE(Shown("WuJinContent"));
    EXPECT_EQ(Offer()->textWuJinScoreCount->text, "1234");
}

// The run keeps its own hero id. A change to a different hero must not touch it, while a change to
// the played one moves the id and level, here 119 and 19, and leaves the maximum health as it was.
TEST_F(GameRebornControllorTest, AnUpgradeOfThePlayedHeroRenamesTheRunsHeroOnly) {
    const float hp = data_->maxHp;
    ASSERT_EQ(data_->selectedModelId, 120);
    PlayerData::Instance().UpdateModelState(220);  // another hero
    EXPECT_EQ(data_->selectedModelId, 120);
    Offer()->OnUpdateModelChange(119);
    EXPECT_EQ(data_->selectedModelId, 119);
    EXPECT_EQ(data_->selectedModelLevel, 19);
    EXPECT_FLOAT_EQ(data_->maxHp, hp);
}

TEST_F(GameRebornControllorTest, TheUpgradeBadgeCountsTheLevelsTheStockPaysForAndFollowsAnUpgrade) {
    ModelData::ResetInstance();  // the shipped heroes and their prices
    PlayerData& save = PlayerData::Instance();
    // A run of a hero halfway up its levels, in a scene built for it.
    save.SetModelState({105});
    save.SetSelectedModel(105);
    GlobalConst::ResetForTests();
    GlobalConst::FirstIn = true;
    ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
    engine_.RunFrames(3);
    // The fixture's pointers were taken before this scene load, so both are fetched again before
    // use.
    data_ = GameData::Instance();
    ui_ = GameUIManager::Instance;
    ASSERT_NE(data_, nullptr);
    ASSERT_EQ(data_->selectedModelId, 105);
    ASSERT_NE(Offer(), nullptr);
    const ModelData& heroes = ModelData::Instance();
    // The sums below add two prices, which only makes sense while both levels are paid in coins. A
    // change in the shipped table stops the test here instead of giving a puzzling count.
    ASSERT_EQ(heroes.GetUpgradeCostType(106), "Coin");
    ASSERT_EQ(heroes.GetUpgradeCostType(107), "Coin");
    // A price is listed under the id being bought, so a hero at 105 pays the price of 106 first
    // and then that of 107.
    const int next = heroes.GetUpgradeCostCount(106);
    const int twoMore = next + heroes.GetUpgradeCostCount(107);
    GameObject* badge = Offer()->gameObject()->FindDeep("UpgradeTip");
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(Offer()->textUpgradeTipCount, nullptr);

    struct Case {
        int coins;
        bool shown;
        const char* count;  // checked when shown
    };
    const Case cases[] = {{0, false, ""}, {next - 1, false, ""}, {next, true, "1"}, {twoMore, true, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        save.SetItemNum(IT::Coin, c.coins);
        // Show works out the badge from the current stock, and Hide after each case lets the next
        // one open the offer afresh.
        Offer()->Show();
        EXPECT_EQ(badge->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Offer()->textUpgradeTipCount->text, c.count);
        }
        Offer()->Hide();
    }

    // An upgrade bought on the hero screen opened from the offer: back at the offer the badge counts
    // from the new level and the coins left.
    save.SetItemNum(IT::Coin, twoMore);
    Die();
    ASSERT_TRUE(Front(T::GameReborn));
    EXPECT_EQ(Offer()->textUpgradeTipCount->text, "2");
    Offer()->UpgradeOnClick();
    ASSERT_TRUE(Front(T::CharacterDetail));
    CharacterDetailControllor* detail = CharacterDetailControllor::Instance;
    ASSERT_NE(detail, nullptr);
    // Spends the price of 106 out of twoMore, which leaves exactly the price of 107, so the badge
    // has to go from 2 to 1.
    detail->UpgradeOnClick();
    ASSERT_EQ(data_->selectedModelId, 106);
    detail->BackOnClick();
    Run(0.5f);
    ASSERT_TRUE(Front(T::GameReborn));
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(Offer()->textUpgradeTipCount->text, "1");
    save.SetItemNum(IT::Coin, 0);
    // The offer stays open while the stock changes, so the badge is recalculated by hand.
    Offer()->RefreshTipsNum();
    EXPECT_FALSE(badge->activeSelf());
}

TEST_F(GameRebornControllorTest, TheBotTakesAFreeReviveAndClosesAPricedOne) {
    HeroBot::enabled = true;
    // Leaves exactly one free revive: the first death is free and uses it up, so the second, in
    // the same run, is priced.
    PlayerData::Instance().SetFreeRebornTimes(RunSettings::Instance().freeRebornTimes - 1);
    StartRun(3);
    HeroBot::enabled = true;
    PlayerData::Instance().SetUIGuideToFalse(UIGuideType::GameRebornGuide);
    Die();
    ASSERT_TRUE(Front(T::GameReborn));
    Run(RebornBot::kThinkSeconds * 0.5f);
    EXPECT_TRUE(Front(T::GameReborn));  // it takes a moment to look
    // One and a half thinking times have now passed since the death, enough for the bot to have
    // pressed the button.
    Run(RebornBot::kThinkSeconds);
    EXPECT_FALSE(data_->isPause);
    EXPECT_FALSE(PlayerController::Instance()->isDead);
    Run(0.5f);
    Die();
    ASSERT_TRUE(Front(T::GameReborn));
    EXPECT_FALSE(Offer()->bIsFreeReborn);
    // The small margin beyond the thinking time lets the bot's decision fall inside this stretch.
    // It closes the offer instead of paying, so the run ends at the result.
    Run(RebornBot::kThinkSeconds + 0.2f);
    EXPECT_TRUE(Front(T::GameEndingScore));
    EXPECT_TRUE(data_->isPause);
}

}  // namespace
}  // namespace hl
