// The weapon screen built from its shipped template over a small weapon table: the detail panel's
// numbers and bars, equipping by tapping cards, unlocking and upgrading with the right currency (and
// nothing at all when the stock is short), the top level, a double tap, the badges and a hole in the
// table. Every unlock and upgrade must already be in the save file when it returns.
#include "frontend/WeaponDetailControl.h"

#include "app/ComponentTypes.h"
#include "combat/WeaponData.h"
#include "frontend/GlobalConst.h"
#include "frontend/WeaponItem.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/PagePoint.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

using WeaponDetailControlIT = PlayerData::ItemType;

// Pistols (3 levels, coins), a rifle (unlocked for coins, levelled for jewels and for "Gold", which is
// paid in jewels), a laser unlocked for jewels whose level 3 row is missing, and a hidden type.
constexpr const char* kWeaponDetailControlTable =
    "ID,weaponName,weaponItemName,weaponPrefabName,bulletPrefabName,bulletSpeed,isCanHoldToFire,coolTime,damage,"
    "addBulletCount,weaponInfo,maxLevel,critical,upgradeCost,upgradeCostType,zhaohuanCost,zhaohuanCostType,Desc,"
    "spriteName,SoundName,UseBulletCount,BulletThroughNum,QuickClickFireReducePercent,IsShow\r\n"
    "101,手枪,雷霆手枪,S,B,45,False,0.25,10,0,单发,3,5,100,Coin,0,Coin,老伙计,weapon_pistol_icon,,0,1,0.5,True\r\n"
    "102,手枪,雷霆手枪,S,B,45,False,0.2,15,0,单发,3,10,200,Coin,0,Coin,老伙计,weapon_pistol_icon,,0,1,0.5,True\r\n"
    "103,手枪,雷霆手枪,S,B,45,False,0.125,20,0,单发,3,20,0,Coin,0,Coin,老伙计,weapon_pistol_icon,,0,1,0.5,True\r\n"
    "201,步枪,冒险猎手,S,B,55,True,0.1,8,150,连射,3,4,10,Jewel,500,Coin,火线,weapon_rifle_icon,,1,1,1,True\r\n"
    "202,步枪,冒险猎手,S,B,55,True,0.1,12,150,连射,3,8,5,Gold,500,Coin,火线,weapon_rifle_icon,,1,1,1,True\r\n"
    "203,步枪,冒险猎手,S,B,55,True,0.05,16,150,连射,3,16,0,Coin,500,Coin,火线,weapon_rifle_icon,,1,1,1,True\r\n"
    "301,激光,裂光激光,S,B,0,True,0.1,11,200,光束,3,5,300,Coin,30,Jewel,光,weapon_laser_icon,,1,1,1,True\r\n"
    "302,激光,裂光激光,S,B,0,True,0.1,12,200,光束,3,6,300,Coin,30,Jewel,光,weapon_laser_icon,,1,1,1,True\r\n"
    "401,狂暴,狂暴,S,B,60,True,0.1,45,0,变身,1,20,0,Coin,0,Coin,变身,weapon_violent_icon,,0,5,1,False\r\n";

// Each test gets its own temporary data folder and fresh singletons, so no save carries over from
// one test to the next. The members are built before SetUp runs and destroyed in reverse order
// after TearDown, so the engine exists while the templates load and is gone before the folder is.
class WeaponDetailTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is switched first, so that the preferences reloaded below and the save opened
        // by the next Instance() call come from this test's directory.
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        WeaponData::ResetInstance();
        // Loading has to succeed even though row 202 names an unknown currency and the laser has
        // no level 3 row; later tests depend on both being accepted here.
        ASSERT_TRUE(WeaponData::Instance().InitDataFromText(kWeaponDetailControlTable, "Data/WeaponData"));
        GlobalConst::ResetForTests();
        QualitySetting::Force(DeviceQualityLevel::Low);
        RegisterComponentTypes();
        Templates::Clear();
        Templates::LoadAll();
    }
    void TearDown() override {
        // The singletons outlive the fixture. Without these resets a later test in the same
        // process would start with this table and this save.
        PlayerData::ResetInstance();
        WeaponData::ResetInstance();
        QualitySetting::Reset();
    }
    // The screen over the save data as it stands, shown.
    WeaponDetailControl* Build(const std::vector<int>& owned, const std::vector<int>& equipped, int coins = 0,
                               int jewels = 0) {
        // The live save is overwritten, not recreated, so a test may call this several times. An
        // id is type * 100 + level, and a type is owned through a single id: {102} means pistols
        // at level 2, with no 101 beside it.
        PlayerData& save = PlayerData::Instance();
        save.SetWeaponState(owned);
        save.SetEquipWeaponState(equipped);
        save.SetItemNum(WeaponDetailControlIT::Coin, coins);
        save.SetItemNum(WeaponDetailControlIT::Jewel, jewels);
        save.SetItemNum(WeaponDetailControlIT::BulletCount, 50);
        // Written to disk before the screen exists, so a case where nothing may change can compare
        // the file with these starting amounts.
        EXPECT_TRUE(save.SaveData());
        GameObject* go = Templates::Instantiate("WeaponDetail");
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        // The object is switched off before Init, so Show has to open the screen from the hidden
        // state.
        go->SetActive(false);
        // The pointer belongs to the game object and dangles once that is destroyed, so tests that
        // destroy the screen call Build again before using it.
        screen_ = go->GetComponent<WeaponDetailControl>();
        screen_->Init();
        screen_->Show();
        return screen_;
    }
    // Shows list entry `index` through the arrows, as a player would.
    void TurnTo(int index) {
        while (screen_->weaponIndex != index) screen_->TurnToRight();
    }
    // A null object counts as hidden. This reads the object's own flag, so a hidden parent goes
    // unnoticed.
    static bool Active(GameObject* go) { return go && go->activeSelf(); }
    // Finds the label by its object name in the template, so it also pins that name. The part must
    // exist on the card and carry a UiLabel.
    std::string CardText(int index, const char* part) const {
        return screen_->itemList[index]->gameObject()->FindDeep(part)->GetComponent<UiLabel>()->text;
    }

    test::TempDir dir_;
    Engine engine_;
    WeaponDetailControl* screen_ = nullptr;
};

TEST_F(WeaponDetailTest, BarsAndNumbersShowTheLevelAgainstTheTypesTopLevel) {
    struct Ratio {
        float value, top, expected;
    };
    // The ratio is clamped to 0..1: 25 of 20 gives 1 and -1 of 5 gives 0. A top of 0 gives a full
    // bar instead of a division by zero.
    for (const Ratio r : {Ratio{10, 20, 0.5f}, Ratio{20, 20, 1}, Ratio{25, 20, 1}, Ratio{3, 0, 1}, Ratio{-1, 5, 0}})
        EXPECT_FLOAT_EQ(WeaponDetailControl::BarRatio(r.value, r.top), r.expected) << r.value << " of " << r.top;
    EXPECT_EQ(WeaponDetailControl::DamageText(12.5f), "12.5");
    // Seven digits must come out as a rounded whole number, which rules out default stream
    // formatting with its six significant digits and exponent.
    EXPECT_EQ(WeaponDetailControl::DamageText(1234567.9f), "1234568");
    // Speed is shots per second, the inverse of the cool time, with two fixed decimals: 1 / 0.28 =
    // 3.571 becomes 3.57, and 4 keeps its zeros.
    EXPECT_EQ(WeaponDetailControl::SpeedText(1.0f / 0.28f), "3.57");
    EXPECT_EQ(WeaponDetailControl::SpeedText(4.0f), "4.00");
    EXPECT_EQ(WeaponDetailControl::CriticalText(6.7f), "6.7%");

    // Level 2 is the useful case for the bars, because the current row and the top row differ. Row
    // 102 has damage 15 and cool time 0.2, and row 103 has 20 and 0.125, so the bars show 15/20
    // and 5/8.
    ASSERT_TRUE(Build({102}, {102}));
    struct Shown {
        int index;
        const char* title;
        const char* damage;
        const char* speed;
        const char* critical;
        const char* bullets;
        float damageBar, speedBar, criticalBar;
    };
    // The pistol at level 2 of 3; the rifle not owned shows its level-1 row.
    for (const Shown s : {Shown{0, "手枪 2级", "15", "5.00", "10%", "0", 15.0f / 20, 5.0f / 8, 10.0f / 20},
                          Shown{1, "步枪", "8", "10.00", "4%", "150", 8.0f / 16, 10.0f / 20, 4.0f / 16}}) {
        TurnTo(s.index);
        EXPECT_EQ(screen_->titleText->text, s.title);
        EXPECT_EQ(screen_->damageText->text, s.damage);
        EXPECT_EQ(screen_->speedText->text, s.speed);
        EXPECT_EQ(screen_->criticalText->text, s.critical);
        // This is the row's addBulletCount, 0 or 150, and not the stock of 50 that Build puts in
        // the save.
        EXPECT_EQ(screen_->bulletText->text, s.bullets);
        // The speeds are inverses of decimals that floats cannot hold exactly, so the bars are
        // compared with a small tolerance.
        EXPECT_NEAR(screen_->damageBar->fillAmount, s.damageBar, 1e-5f) << s.title;
        EXPECT_NEAR(screen_->speedBar->fillAmount, s.speedBar, 1e-5f) << s.title;
        EXPECT_NEAR(screen_->criticalBar->fillAmount, s.criticalBar, 1e-5f) << s.title;
    }
}

TEST_F(WeaponDetailTest, TheListHasOneCardPerShownTypeWithLevelOrPriceAndTheEquippedMark) {
    ASSERT_TRUE(Build({101, 201}, {101, 201}));
    // A type that is not owned is listed as type * 100, so the locked laser is 300. No table row
    // has that id; its price and numbers come from row 301.
    ASSERT_EQ(screen_->weaponAllState, (std::vector<int>{101, 201, 300}));  // the hidden type is not listed
    ASSERT_EQ(screen_->itemList.size(), 3u);
    EXPECT_EQ(screen_->pagePoint->pageNum(), 3);
    struct Card {
        int index;
        const char* level;  // "" when hidden
        bool equipped;
        const char* costIcon;  // "" when the price is hidden
        const char* cost;
    };
    // An owned card shows its level and hides the price; a locked one does the reverse. The
    // laser's 30 jewels are its zhaohuanCost, not the 300 coins of its first upgrade.
    for (const Card c : {Card{0, "1级", true, "", ""}, Card{1, "1级", true, "", ""}, Card{2, "", false, "jewel_icon", "30"}}) {
        WeaponItem* card = screen_->itemList[c.index];
        EXPECT_EQ(card->gameObject()->name, "WeaponItem" + std::to_string(c.index));
        EXPECT_EQ(Active(card->levelText->gameObject()), *c.level != '\0') << c.index;
        if (*c.level) {
            EXPECT_EQ(card->levelText->text, c.level);
        }
        EXPECT_EQ(Active(card->equipMark), c.equipped) << c.index;
        EXPECT_EQ(Active(card->costContent), *c.costIcon != '\0') << c.index;
        if (*c.costIcon) {
            EXPECT_EQ(card->costSprite->sprite.name(), c.costIcon);
            EXPECT_EQ(card->costText->text, c.cost);
        }
    }
    // The card uses weaponItemName, while the panel's title uses weaponName, which is 步枪 for the
    // same rifle.
    EXPECT_EQ(CardText(1, "Name"), "冒险猎手");
    // The shown weapon's card is the highlighted one.
    EXPECT_TRUE(screen_->itemList[0]->isSelected);
    EXPECT_FALSE(screen_->itemList[1]->isSelected);
    EXPECT_EQ(screen_->itemList[0]->boxSprite->sprite.name(), WeaponItem::kSelectedFrame);
    EXPECT_EQ(screen_->itemList[1]->boxSprite->sprite.name(), WeaponItem::kNormalFrame);
}

TEST_F(WeaponDetailTest, TappingACardEquipsAnOwnedSecondWeaponOnly) {
    // The laser is owned at level 2, so its list entry is 302 and a tap has to pass that id, not
    // 300 or 301.
    ASSERT_TRUE(Build({101, 201, 302}, {101}));
    PlayerData& save = PlayerData::Instance();
    struct Tap {
        int id;
        std::vector<int> equipped;
        int selected;
    };
    // The pistols are always carried; a second weapon is added, then swapped.
    for (const Tap& t : {Tap{101, {101}, 101}, Tap{201, {101, 201}, 201}, Tap{302, {101, 302}, 302},
                         Tap{101, {101, 302}, 101}, Tap{201, {101, 201}, 201}}) {
        screen_->ShowSelectItem(t.id);
        EXPECT_EQ(save.GetEquipWeaponState(), t.equipped) << t.id;
        EXPECT_EQ(save.GetSelectWeapon(), t.selected) << t.id;
        EXPECT_EQ(screen_->weaponId, t.id);
        for (size_t i = 0; i < screen_->itemList.size(); ++i) {
            // Highlight and equip mark are separate: after 101 is tapped the second time, the
            // laser keeps its mark while the highlight moves to the pistols.
            EXPECT_EQ(screen_->itemList[i]->isSelected, screen_->weaponAllState[i] == t.id) << t.id;
            EXPECT_EQ(Active(screen_->itemList[i]->equipMark), save.IsEquipWeapon(screen_->weaponAllState[i]));
        }
    }
    // A weapon not owned is only shown.
    GameObject::DestroyImmediate(screen_->gameObject());
    ASSERT_TRUE(Build({101, 201}, {101, 201}));
    // Selecting the rifle first gives the save a known selected weapon, so the check after tapping
    // 300 shows that the locked laser did not replace it.
    screen_->ShowSelectItem(201);
    screen_->ShowSelectItem(300);
    EXPECT_EQ(PlayerData::Instance().GetEquipWeaponState(), (std::vector<int>{101, 201}));
    EXPECT_EQ(PlayerData::Instance().GetSelectWeapon(), 201);
    EXPECT_TRUE(screen_->itemList[2]->isSelected);
    EXPECT_EQ(screen_->titleText->text, "激光");
    EXPECT_TRUE(Active(screen_->unlockButton));
}

TEST_F(WeaponDetailTest, TurningChangesOnlyTheDetailPanelAndWraps) {
    ASSERT_TRUE(Build({101, 201}, {101, 201}));
    // Entry 0 is shown after opening, so one step left wraps to the last of the three entries.
    screen_->TurnToLeft();
    EXPECT_EQ(screen_->weaponIndex, 2);
    EXPECT_EQ(screen_->weaponId, 300);
    EXPECT_EQ(screen_->titleText->text, "激光");
    EXPECT_TRUE(screen_->itemList[0]->isSelected);  // the highlight stays
    EXPECT_FALSE(screen_->itemList[2]->isSelected);
    EXPECT_EQ(PlayerData::Instance().GetEquipWeaponState(), (std::vector<int>{101, 201}));
    // One step right from the last entry wraps to 0. TurnTo relies on this to reach an entry that
    // lies to the left.
    screen_->TurnToRight();
    EXPECT_EQ(screen_->weaponIndex, 0);
    EXPECT_EQ(screen_->titleText->text, "手枪 1级");
}

TEST_F(WeaponDetailTest, UnlockAndUpgradePayTheirCurrencyInOneSaveOrChangeNothing) {
    struct Case {
        const char* what;
        std::vector<int> owned;
        int index;
        bool unlock;
        int coins, jewels;
        int idAfter;  // the list entry afterwards
        int coinsAfter, jewelsAfter;
    };
    // The pairs sit on the boundary: the exact price succeeds and leaves 0, one less is refused.
    // The other currency is often plentiful, as in 499 coins with 900 jewels, so paying from the
    // wrong stock would show up.
    const Case cases[] = {
        {"rifle unlocked for exactly its coins", {101}, 1, true, 500, 7, 201, 0, 7},
        {"rifle unlock one coin short", {101}, 1, true, 499, 900, 200, 499, 900},
        {"laser unlocked for jewels", {101}, 2, true, 800, 30, 301, 800, 0},
        {"laser unlock without jewels", {101}, 2, true, 800, 29, 300, 800, 29},
        {"pistol levelled for coins", {101}, 0, false, 100, 3, 102, 0, 3},
        {"pistol upgrade one coin short", {101}, 0, false, 99, 3, 101, 99, 3},
        {"rifle levelled for jewels", {101, 201}, 1, false, 40, 10, 202, 40, 0},
        {"a price in another currency is paid in jewels", {101, 202}, 1, false, 1000, 5, 203, 1000, 0},
        {"another currency with too few jewels", {101, 202}, 1, false, 1000, 4, 202, 1000, 4},
        {"the top level goes no further", {103}, 0, false, 9999, 99, 103, 9999, 99},
        {"an unlock button pressed for an owned weapon", {101}, 0, true, 9999, 99, 101, 9999, 99},
    };
    // The content check names the odd currency, so that a shipped table never relies on it.
    std::vector<std::string> problems;
    // The loader accepts "Gold", and the screen charges jewels for it; this separate check is what
    // reports it.
    WeaponData::Instance().CheckColumns(problems);
    EXPECT_TRUE(test::Mentions(problems, "Data/WeaponData row 202, column upgradeCostType: \"Gold\""))
        << test::Join(problems);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Just the first owned id is equipped, here a pistol in every case, so a rifle that is
        // levelled starts out unequipped and must stay so.
        ASSERT_TRUE(Build(c.owned, {c.owned[0]}, c.coins, c.jewels));
        TurnTo(c.index);
        // Read before the click, since an unlock adds to this stock.
        const int bullets = PlayerData::Instance().GetItemNum(WeaponDetailControlIT::BulletCount);
        if (c.unlock) screen_->ZhaohuanOnClick();
        else screen_->UpgradeOnClick();
        // The entry is replaced in place: 200 becomes 201 on unlock and 201 becomes 202 on
        // upgrade, so the index stays valid while the id changes.
        EXPECT_EQ(screen_->weaponAllState[c.index], c.idAfter);
        EXPECT_EQ(screen_->weaponId, c.idAfter);
        // After an unlock press, an id ending in 01 means the type is now owned at level 1. A
        // purchase refused for lack of money leaves 200 or 300.
        const bool unlocked = c.unlock && c.idAfter % 100 == 1;
        // What the save file holds, read afresh.
        PlayerData::ResetInstance();
        PlayerData& save = PlayerData::Instance();
        EXPECT_EQ(save.GetItemNum(WeaponDetailControlIT::Coin), c.coinsAfter);
        EXPECT_EQ(save.GetItemNum(WeaponDetailControlIT::Jewel), c.jewelsAfter);
        const std::vector<int> owned = save.GetWeaponState();
        const int type = c.idAfter / 100;
        // Starts from the not-owned id, so a type absent from the save compares equal to the
        // list's own form, such as 300 for the locked laser.
        int ownedOfType = type * 100;
        for (int id : owned)
            if (id / 100 == type) ownedOfType = id;
        EXPECT_EQ(ownedOfType, c.idAfter);
        // An unlock equips the new weapon and brings its bullets.
        EXPECT_EQ(save.IsEquipWeapon(c.idAfter), unlocked || c.idAfter / 100 == 1 || c.owned[0] / 100 == type);
        // The rifle brings 150, so the stock goes from 50 to 200, and the laser brings 200, so it
        // goes to 250. Levelling a weapon adds none.
        EXPECT_EQ(save.GetItemNum(WeaponDetailControlIT::BulletCount),
                  bullets + (unlocked ? WeaponData::Instance().GetAddBulletCount(c.idAfter) : 0));
        GameObject::DestroyImmediate(screen_->gameObject());
        screen_ = nullptr;
    }
}

TEST_F(WeaponDetailTest, ButtonsShowUnlockUpgradeOrTheTopLevelWithThePriceInItsGroup) {
    ASSERT_TRUE(Build({102, 202}, {102, 202}, 0, 0));
    struct State {
        int index;
        bool unlock, upgrade, max, coinGroup, jewelGroup;
        const char* price;
        const char* type;
    };
    // The "Gold" price of 5 appears in the jewel group, yet upgradeType keeps the table's word.
    // For the locked laser the same field holds the unlock currency.
    for (const State s : {State{0, false, true, false, true, false, "200", "Coin"},
                          State{1, false, true, false, false, true, "5", "Gold"},
                          State{2, true, false, false, false, true, "30", "Jewel"}}) {
        TurnTo(s.index);
        EXPECT_EQ(Active(screen_->unlockButton), s.unlock) << s.index;
        EXPECT_EQ(Active(screen_->upgradeContent), s.upgrade) << s.index;
        EXPECT_EQ(Active(screen_->maxLevelBadge), s.max) << s.index;
        EXPECT_EQ(Active(screen_->coinPrice), s.coinGroup) << s.index;
        EXPECT_EQ(Active(screen_->jewelPrice), s.jewelGroup) << s.index;
        EXPECT_EQ(screen_->upgradeType, s.type);
        // One of the two groups is visible in each of these states, and the price is read from
        // that one.
        GameObject* group = s.coinGroup ? screen_->coinPrice : screen_->jewelPrice;
        EXPECT_EQ(group->FindDeep("Count")->GetComponent<UiLabel>()->text, s.price);
    }
    // The stock is changed behind the open screen, so the click has to look at the current amount
    // and not at the 0 coins it was built with. 200 is exactly what row 102 asks.
    PlayerData::Instance().SetItemNum(WeaponDetailControlIT::Coin, 200);
    TurnTo(0);
    screen_->UpgradeOnClick();
    EXPECT_EQ(screen_->titleText->text, "手枪 3级");
    EXPECT_TRUE(Active(screen_->maxLevelBadge));
    EXPECT_FALSE(Active(screen_->upgradeContent));
    // At the top level there is nothing left to buy, so both price groups go away with the upgrade
    // button.
    EXPECT_FALSE(Active(screen_->coinPrice) || Active(screen_->jewelPrice));
    EXPECT_EQ(CardText(0, "Level"), "3级");
}

TEST_F(WeaponDetailTest, ADoubleTapUpgradesOnceWhenTheSecondStepIsUnaffordable) {
    // The first tap pays 100 and leaves 150. The second finds row 102 asking 200 and is refused,
    // so the weapon stays at 102.
    ASSERT_TRUE(Build({101}, {101}, 250));
    screen_->UpgradeOnClick();
    screen_->UpgradeOnClick();
    EXPECT_EQ(screen_->weaponId, 102);
    EXPECT_EQ(PlayerData::Instance().GetItemNum(WeaponDetailControlIT::Coin), 150);
    PlayerData::ResetInstance();
    EXPECT_EQ(PlayerData::Instance().GetWeaponState(), (std::vector<int>{102}));
    // The equipped list holds level ids too, so an upgrade has to rewrite 101 there as well;
    // otherwise the player would carry a weapon no longer owned.
    EXPECT_EQ(PlayerData::Instance().GetEquipWeaponState(), (std::vector<int>{102}));  // equipment follows
}

TEST_F(WeaponDetailTest, TheBadgesCountTheStepsThePlayerCanPayForNow) {
    struct Case {
        int index;
        int coins, jewels;
        int count;  // 0: both badges hidden
    };
    // Steps are counted cumulatively. Pistols cost 100 and then 200, so 300 coins give 2 and 299
    // give 1. For the rifle, 500 coins cover the unlock, but its first upgrade needs 10 jewels, so
    // the count stops at 1.
    for (const Case c : {Case{0, 300, 0, 2}, Case{0, 299, 0, 1}, Case{0, 99, 50, 0}, Case{1, 500, 0, 1},
                         Case{1, 499, 0, 0}, Case{2, 0, 30, 1}}) {
        ASSERT_TRUE(Build({101}, {101}, c.coins, c.jewels));
        TurnTo(c.index);
        // Both badges must carry the same count, whichever of the two buttons is showing.
        for (UiLabel* badge : {screen_->upgradeBadgeText, screen_->unlockBadgeText}) {
            // The label sits on a disc that is switched as a whole, so visibility is read from the
            // parent.
            GameObject* disc = badge->transform()->parent()->gameObject();
            EXPECT_EQ(disc->activeSelf(), c.count > 0) << c.index << " with " << c.coins;
            if (c.count > 0) {
                EXPECT_EQ(badge->text, std::to_string(c.count));
            }
        }
        GameObject::DestroyImmediate(screen_->gameObject());
    }
}

TEST_F(WeaponDetailTest, TheHostHearsTheAdvertPointsAndTheUnlockAndUpgradeEvents) {
    // The recorder is installed before the screen is built, or the WeaponDetailStart event would
    // be missed.
    test::ScopedRecordingHost host;
    // 600 coins cover exactly the two purchases that should succeed: 500 for the rifle and 100 for
    // the pistol.
    ASSERT_TRUE(Build({101}, {101}, 600));
    screen_->TurnToRight();
    screen_->ZhaohuanOnClick();   // the rifle, 500 coins
    screen_->UpgradeOnClick();    // 10 jewels: none, so nothing is sent
    screen_->TurnToLeft();
    screen_->UpgradeOnClick();    // the pistol, 100 coins
    screen_->Back();
    EXPECT_FALSE(screen_->gameObject()->activeSelf());
    std::vector<std::vector<std::string>> sent;
    for (const auto& call : host->calls)
        if (call.method == "SendEvent") sent.push_back(call.args);
    // The free-text arguments are copied from what was sent, so this comparison fixes the event
    // names, their number and their order. The size checks keep a short list from being indexed
    // out of range; the assertion then fails with a readable difference.
    const std::vector<std::vector<std::string>> expected{
        {"Advertisement", "WeaponDetailStart"},
        {"Weapon_WakeUp", sent.size() > 1 ? sent[1].at(1) : ""},
        {"Weapon_Upgrade", sent.size() > 2 ? sent[2].at(1) : ""},
        {"Advertisement", "WeaponDetailEnd"},
    };
    ASSERT_EQ(sent, expected);
    EXPECT_NE(sent[1][1].find("步枪"), std::string::npos) << sent[1][1];
    // The upgrade event carries the id reached, 102, not the 101 it started from.
    EXPECT_NE(sent[2][1].find("102"), std::string::npos) << sent[2][1];
}

TEST_F(WeaponDetailTest, AMissingLevelRowIsNamedAndTheLastGoodNumbersStay) {
    // The laser is at level 2 with maxLevel 3, so the screen has reason to look for row 303. The
    // 5000 coins far exceed the 300 asked, so the refusal below cannot be for lack of money.
    ASSERT_TRUE(Build({302}, {101, 302}, 5000));
    TurnTo(2);
    const std::string damage = screen_->damageText->text;
    Log::Capture log;
    // Asks for the missing row directly. The lookup has to fail before any label is written, or
    // the panel would mix old and empty values.
    screen_->SetWeaponInfo(303);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Data/WeaponData has no row 303"));
    EXPECT_EQ(screen_->damageText->text, damage);
    EXPECT_EQ(screen_->titleText->text, "激光 2级");
    // Its upgrade would lead to the missing row: refused, nothing paid.
    screen_->UpgradeOnClick();
    EXPECT_EQ(screen_->weaponId, 302);
    EXPECT_EQ(PlayerData::Instance().GetItemNum(WeaponDetailControlIT::Coin), 5000);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "cannot be upgraded"));
}

}  // namespace
}  // namespace hl
