// The character screen and the unlock dialog built from their shipped templates on the shipped hero
// table (or on a copy of it with a cell changed): what a hero shows, unlocking and upgrading with their
// prices, sounds, reports and saves, turning the carousel, and the screen opened from the revive offer.
#include "frontend/CharacterDetailControllor.h"

#include "app/ComponentTypes.h"
#include "core/GameRebornControllor.h"
#include "core/RunEndTestWorld.h"
#include "data/ConvertTool.h"
#include "data/ModelData.h"
#include "frontend/ZorvanZhaohuanControllor.h"
#include "platform/audio/AudioManger.h"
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
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hl {
namespace {

using CharacterDetailControllorIT = PlayerData::ItemType;
using Cells = std::vector<std::vector<std::string>>;

// Report types expected as the first half of the pairs in reports_. The second half is the amount:
// owning two heroes gives {3, 2}, and one hero at the top level gives {6, 1}.
constexpr int kRoleCount = 3;
constexpr int kFullLevelRoleCount = 6;

// The shipped hero table as text, after `edit` has changed its cells (row 0 is the header).
std::string ShippedModelsWith(const std::function<void(Cells&)>& edit) {
    // Starts from a new table, so edits loaded by an earlier UseModels call do not leak into this
    // copy.
    ModelData::ResetInstance();
    Cells cells = ModelData::Instance().GetLevelArray();
    for (auto& row : cells) {
        // Lines are split at CR: each row after the first starts with the LF.
        if (!row.empty() && !row[0].empty() && row[0][0] == '\n') row[0].erase(0, 1);
    }
    edit(cells);
    std::string text;
    for (const auto& row : cells) {
        if (row.size() < 2) continue;  // the blank line at the end
        // Cells are joined with bare commas and no quoting, so an edit must not put a comma into a
        // cell.
        for (size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + row[i];
        text += "\r\n";
    }
    return text;
}

// Finds a column by its header text in row 0. An unknown name records a test failure and returns
// 0, so the caller carries on with a valid index while the test is already marked as failed.
size_t Column(const Cells& cells, const std::string& name) {
    for (size_t i = 0; i < cells[0].size(); ++i)
        if (cells[0][i] == name) return i;
    ADD_FAILURE() << "no column " << name;
    return 0;
}

// Compares the id as text with the first cell of each row. The header has no numeric id and is
// left alone, and an id that no row has changes nothing.
void SetCell(Cells& cells, int id, const std::string& column, const std::string& value) {
    const size_t col = Column(cells, column);
    for (auto& row : cells)
        if (row[0] == std::to_string(id)) row[col] = value;
}

// Runs each test on a save in a temporary folder, with one hero owned at level 1 and no money.
// Tests set up the table and the save, open the screen or the dialog, and call the button handlers
// directly. The results are read from the widgets, the save, the playing sounds, reports_ and the
// calls recorded by the host.
class CharacterDetailTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The data folder is switched first, so the preferences and the save loaded next come from
        // the empty temporary folder and not from an earlier test.
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        ModelData::ResetInstance();
        QualitySetting::Force(DeviceQualityLevel::Low);
        RegisterComponentTypes();
        Templates::Clear();
        Templates::LoadAll();
        // The audio clock stands still at 0, so no time passes for the sounds while a test counts
        // them.
        AudioManger::Instance().toolkit().SetClock([] { return 0.0; });
        // Reports are kept as type and amount pairs in the order they arrive. The callback holds a
        // pointer to this fixture, so TearDown has to remove it before the fixture goes away.
        PlayerData::links().achievementCheck = [this](int type, int num) { reports_.emplace_back(type, num); };
        PlayerData& save = PlayerData::Instance();
        // Hero ids are the hero's number times 100 plus the level: 101 is the first hero at level
        // 1.
        save.SetModelState({101});
        save.SetSelectedModel(101);
        save.SetItemNum(CharacterDetailControllorIT::Coin, 0);
        save.SetItemNum(CharacterDetailControllorIT::Jewel, 0);
    }
    void TearDown() override {
        PlayerData::links().achievementCheck = nullptr;
        // The screens are destroyed before the save and the hero table are reset, so they do not
        // outlive the instances they were built on.
        for (GameObject* go : built_) GameObject::DestroyImmediate(go);
        QualitySetting::Reset();
        PlayerData::ResetInstance();
        ModelData::ResetInstance();
    }
    // Replaces the hero table and is called before Open, so the screen is built on the new rows. A
    // failed assertion here leaves just this helper; the test itself goes on.
    void UseModels(const std::string& text) {
        ModelData::ResetInstance();
        ASSERT_TRUE(ModelData::Instance().InitDataFromText(text, "Data/ModelData"));
    }
    // The screen built for the current save, shown on `index`.
    CharacterDetailControllor* Open(int index) {
        // The index is the place in the carousel, counted from 0, and not a hero id. It is set
        // between Init and Show, so the first thing shown is already the wanted hero. The object
        // goes into built_ for TearDown to destroy.
        GameObject* go = Templates::Instantiate("CharacterDetail");
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        built_.push_back(go);
        go->SetActive(false);
        auto* detail = go->GetComponent<CharacterDetailControllor>();
        detail->Init();
        detail->SetModelIndex(index);
        detail->Show();
        return detail;
    }
    // Takes a hero id and not a carousel index, for example 200 for the second hero while it is
    // not owned. The id is handed over after Init and before Show.
    ZorvanZhaohuanControllor* OpenDialog(int modelId) {
        GameObject* go = Templates::Instantiate("ZorvanZhaohuan");
        EXPECT_NE(go, nullptr);
        built_.push_back(go);
        go->SetActive(false);
        auto* dialog = go->GetComponent<ZorvanZhaohuanControllor>();
        dialog->Init();
        dialog->InitData(modelId);
        dialog->Show();
        return dialog;
    }
    // Asks for activity in the hierarchy, so a part under a hidden parent counts as hidden, and so
    // does a null pointer.
    static bool Shown(GameObject* go) { return go && go->activeInHierarchy(); }
    // The badge is the parent object of its count label. Its own flag is read, so the answer does
    // not depend on whether the objects above it are shown.
    static bool BadgeShown(UiLabel* label) { return label->transform()->parent()->gameObject()->activeSelf(); }
    static int Playing(const char* sound) { return AudioManger::Instance().GetPlayingAudioNumber(sound); }
    // Called after opening a screen, so that later counts hold just the sounds started by the
    // press under test.
    static void Silence() { AudioManger::Instance().StopAll(); }
    // Counts matching arguments over all the recorded host calls, by substring. A call with two
    // matching arguments counts twice, so the fragments searched for have to be specific.
    int Events(const std::string& firstParam) {
        int n = 0;
        for (const auto& c : host_->calls)
            for (const std::string& a : c.args)
                if (a.find(firstParam) != std::string::npos) ++n;
        return n;
    }

    // Members are destroyed in reverse order, so the temporary folder declared first is removed
    // last, after the engine and the recording host.
    test::TempDir dir_;
    test::ScopedRecordingHost host_;
    Engine engine_;
    std::vector<GameObject*> built_;
    std::vector<std::pair<int, int>> reports_;
};

TEST(CharacterDetailRules, StatTextsBarsOverTheNinetyPercentBaseAndSkillLabels) {
    // Whole values lose their decimals, 100.0 becoming "100", and with the last flag set just one
    // value is printed.
    EXPECT_EQ(CharacterDetailControllor::StatText(100.0f, 112.0f, false), "100->112");
    EXPECT_EQ(CharacterDetailControllor::StatText(6.55f, 6.61f, false), "6.55->6.61");
    EXPECT_EQ(CharacterDetailControllor::StatText(320.0f, 320.0f, true), "320");
    struct Bars {
        float c, n, m;
        bool atMax;
        float cur, next;
    };
    // The bar starts at 90 percent of the current value. For 100, 112 and a top of 320 the base is
    // 90 and the span 230, giving 10/230 and 22/230. For 300 the base is 270, giving 30/50 and a
    // full bar for the next level.
    for (const Bars& b : {Bars{100, 112, 320, false, 10.0f / 230.0f, 22.0f / 230.0f},
                          Bars{300, 320, 320, false, 30.0f / 50.0f, 1.0f}, Bars{320, 320, 320, true, 1.0f, 1.0f},
                          Bars{50, 50, 40, false, 1.0f, 1.0f}}) {  // a top not above the base: full
        const auto [cur, next] = CharacterDetailControllor::BarRatios(b.c, b.n, b.m, b.atMax);
        EXPECT_FLOAT_EQ(cur, b.cur) << b.c;
        EXPECT_FLOAT_EQ(next, b.next) << b.c;
    }
    struct Labels {
        int level;
        const char* first;
        const char* second;
    };
    // Both limits are inclusive: level 9 still shows the first skill as locked, level 10 as
    // active, and the second skill follows at level 20.
    for (const Labels& l : {Labels{0, "10级激活", "满级激活"}, Labels{9, "10级激活", "满级激活"},
                            Labels{10, "已激活", "满级激活"}, Labels{19, "已激活", "满级激活"},
                            Labels{20, "已激活", "已激活"}}) {
        const auto [first, second] = CharacterDetailControllor::SkillLabels(l.level, 10, 20);
        EXPECT_EQ(first, l.first) << l.level;
        EXPECT_EQ(second, l.second) << l.level;
    }
}

TEST_F(CharacterDetailTest, AHeroNotOwnedShowsItsLevelOneValuesAndItsUnlockPrice) {
    CharacterDetailControllor* d = Open(0);
    ASSERT_NE(d, nullptr);
    // Owned heroes keep their stored id, while each of the others appears at level 0, such as 200,
    // for which the table has no row.
    ASSERT_EQ(d->modelAllStateIds, (std::vector<int>{101, 200, 300, 400, 500}));
    const ModelData& t = ModelData::Instance();
    // Index 0 is the owned hero, so the loop starts at 1.
    for (int index = 1; index < d->modelCount; ++index) {
        d->SetModelIndex(index);
        d->Show();
        // Row of the hero's first level: index 1 gives (1 + 1) * 100 + 1 = 201. The texts, the
        // unlock price and the currency are expected from this row.
        const int row = (index + 1) * 100 + 1;
        SCOPED_TRACE(row);
        EXPECT_EQ(d->titleText->text, t.GetName(row));
        EXPECT_TRUE(Shown(d->goZaohuanButton));
        EXPECT_FALSE(Shown(d->UpgradeContent));
        EXPECT_FALSE(Shown(d->goMaxLevelButton));
        // The currency of the row selects which of the two price groups is visible; the other one
        // has to be hidden.
        const bool coin = t.GetUpgradeCostType(row) == "Coin";
        const auto& shown = coin ? d->zaohuanCoin : d->zaohuanJewel;
        EXPECT_TRUE(Shown(shown.group));
        EXPECT_FALSE(Shown((coin ? d->zaohuanJewel : d->zaohuanCoin).group));
        EXPECT_EQ(shown.count->text, std::to_string(t.GetUpgradeCostCount(row)));
        EXPECT_EQ(shown.icon->sprite.name(), coin ? "coin_icon" : "jewel_icon");
        // A hero that is not owned previews the step from level 1 to level 2, so two neighbouring
        // rows are read.
        EXPECT_EQ(d->stats[0].text->text, ConvertTool::ToText(t.GetHP(row)) + "->" + ConvertTool::ToText(t.GetHP(row + 1)));
        EXPECT_EQ(d->stats[1].text->text,
                  ConvertTool::ToText(t.GetSpeed(row)) + "->" + ConvertTool::ToText(t.GetSpeed(row + 1)));
        EXPECT_EQ(d->skills[0].label->text, std::to_string(t.GetMidLevel(row)) + "级激活");
        EXPECT_EQ(d->skills[1].label->text, "满级激活");
        EXPECT_EQ(d->skills[0].name->text, t.GetMidLevelSkill(row));
        EXPECT_FALSE(BadgeShown(d->ZaohuanCountText));  // nothing to spend
    }
    // With the coins for it, both badges show the count.
    PlayerData::Instance().SetItemNum(CharacterDetailControllorIT::Coin, 6000);
    // The price of 201 is 6000, as the next test shows when 6500 coins fall to 500. A balance
    // equal to the price is therefore enough for the badge.
    d->SetModelIndex(1);
    d->Show();
    EXPECT_TRUE(BadgeShown(d->ZaohuanCountText));
    EXPECT_EQ(d->ZaohuanCountText->text, "1");
}

TEST_F(CharacterDetailTest, UnlockingOwnsTheHeroAtLevelOneSelectsItReportsAndSavesOnce) {
    // More than the price, so the remainder of 500 proves that the price was taken exactly once.
    PlayerData::Instance().SetItemNum(CharacterDetailControllorIT::Coin, 6500);
    CharacterDetailControllor* d = Open(1);
    // Opening may start sounds of its own; they are stopped so that the counts below belong to the
    // unlock.
    Silence();
    d->ZaohuanOnClick();
    EXPECT_EQ(d->modelAllStateIds[1], 201);
    EXPECT_EQ(d->iCurModelId, 201);
    EXPECT_EQ(PlayerData::Instance().GetSelectedModel(), 201);
    EXPECT_EQ(Playing("UpgredeUi"), 1);
    EXPECT_EQ(Playing("UpgredeMidLevel") + Playing("UpgredeMaxLevel"), 0);
    // One report is expected, and its amount is the number of heroes owned after the unlock, not
    // the number gained.
    EXPECT_EQ(reports_, (std::vector<std::pair<int, int>>{{kRoleCount, 2}}));
    EXPECT_EQ(Events("角色召唤"), 1);
    EXPECT_EQ(d->titleText->text, ModelData::Instance().GetName(201) + " 1级");
    EXPECT_TRUE(Shown(d->UpgradeContent));
    // Already on disk, coins and hero together.
    PlayerData::ResetInstance();
    // The reset drops the values in memory, so this reads the file back. Just owned heroes are in
    // it; the level 0 entries of the screen such as 300 are not saved.
    EXPECT_EQ(PlayerData::Instance().GetModelState(), (std::vector<int>{101, 201}));
    EXPECT_EQ(PlayerData::Instance().GetItemNum(CharacterDetailControllorIT::Coin), 500);
}

TEST_F(CharacterDetailTest, TheSoundOfAStepFollowsTheMidAndTopLevels) {
    struct Case {
        int owned;    // before the step
        int mid, max;  // of type 1's rows
        const char* sound;
    };
    // The level reached decides the sound, not the level left: 102 goes to 103 and meets the mid
    // level 3, and 119 goes to 120, the top. 100 stands for a hero not owned yet, whose first step
    // reaches level 1, here also the mid level.
    for (const Case c : {Case{101, 3, 20, "UpgredeUi"}, Case{102, 3, 20, "UpgredeMidLevel"},
                         Case{119, 10, 20, "UpgredeMaxLevel"}, Case{100, 1, 20, "UpgredeMidLevel"}}) {
        SCOPED_TRACE(c.owned);
        UseModels(ShippedModelsWith([&](Cells& cells) {
            // The limits are written to the rows 101 to 120, because each level of the hero has
            // its own copy of them.
            for (int level = 1; level <= 20; ++level) {
                SetCell(cells, 100 + level, "MidLevel", std::to_string(c.mid));
                SetCell(cells, 100 + level, "MaxLevel", std::to_string(c.max));
            }
        }));
        // Level 0 is never stored: when the remainder by 100 is 0 the save gets an empty list, and
        // the screen has to come up with 100 by itself.
        PlayerData::Instance().SetModelState(c.owned % 100 ? std::vector<int>{c.owned} : std::vector<int>{});
        // Plenty of both currencies, so no step can fail over its price whichever one the row asks
        // for.
        PlayerData::Instance().SetItemNum(CharacterDetailControllorIT::Coin, 100000);
        PlayerData::Instance().SetItemNum(CharacterDetailControllorIT::Jewel, 1000);
        CharacterDetailControllor* d = Open(0);
        Silence();
        d->UpgradeOnClick();
        EXPECT_EQ(d->modelAllStateIds[0], c.owned + 1);
        // All three sounds are checked, so a step that plays the right sound and a second one as
        // well fails.
        for (const char* s : {"UpgredeUi", "UpgredeMidLevel", "UpgredeMaxLevel"})
            EXPECT_EQ(Playing(s), std::string(s) == c.sound ? 1 : 0) << s;
    }
}

TEST_F(CharacterDetailTest, AtTheTopLevelOneValuePerStatFullBarsTheBadgeAndBothSkillsActive) {
    // One level below the top, so a single press reaches level 20.
    PlayerData::Instance().SetModelState({119});
    PlayerData::Instance().SetItemNum(CharacterDetailControllorIT::Jewel, 1000);
    CharacterDetailControllor* d = Open(0);
    Silence();
    d->UpgradeOnClick();
    EXPECT_EQ(d->modelAllStateIds[0], 120);
    EXPECT_EQ(Playing("UpgredeMaxLevel"), 1);
    EXPECT_EQ(reports_, (std::vector<std::pair<int, int>>{{kFullLevelRoleCount, 1}}));
    const ModelData& t = ModelData::Instance();
    EXPECT_EQ(Events("Player_Upgrade"), 1);
    // The upgrade event carries the hero's name and the new id joined by a hyphen, so it names the
    // level reached and not the one left.
    EXPECT_EQ(Events(t.GetName(120) + "-120"), 1);
    EXPECT_EQ(d->stats[0].text->text, ConvertTool::ToText(t.GetHP(120)));
    EXPECT_EQ(d->stats[1].text->text, ConvertTool::ToText(t.GetSpeed(120)));
    EXPECT_EQ(d->stats[2].text->text, ConvertTool::ToText(t.GetViolentTime(120)));
    for (const auto& s : d->stats) {
        // At the top level both bars are full whatever the values are, as the last flag of
        // BarRatios demands.
        EXPECT_FLOAT_EQ(s.curBar->fillAmount, 1.0f);
        EXPECT_FLOAT_EQ(s.nextBar->fillAmount, 1.0f);
    }
    EXPECT_TRUE(Shown(d->goMaxLevelButton));
    EXPECT_FALSE(Shown(d->goZaohuanButton));
    EXPECT_FALSE(Shown(d->UpgradeContent));
    EXPECT_EQ(d->skills[0].label->text, "已激活");
    EXPECT_EQ(d->skills[1].label->text, "已激活");
    EXPECT_EQ(d->titleText->text, t.GetName(120) + " 20级");
    // Nothing more to buy: a late press changes nothing.
    const int jewels = PlayerData::Instance().GetItemNum(CharacterDetailControllorIT::Jewel);
    d->UpgradeOnClick();
    EXPECT_EQ(d->modelAllStateIds[0], 120);
    EXPECT_EQ(PlayerData::Instance().GetItemNum(CharacterDetailControllorIT::Jewel), jewels);
}

TEST_F(CharacterDetailTest, TooFewCoinsChangeNothingAndADoubleClickBuysOneLevel) {
    PlayerData::Instance().SetModelState({103});
    // The price of a step stands in the row of the level it leads to: going from 103 to 104 costs
    // what row 104 says.
    const int price = ModelData::Instance().GetUpgradeCostCount(104);
    PlayerData::Instance().SetItemNum(CharacterDetailControllorIT::Coin, price - 1);
    ASSERT_TRUE(PlayerData::Instance().SaveData());
    CharacterDetailControllor* d = Open(0);
    Silence();
    // Drops the calls recorded while the screen opened, so the event count below covers the
    // refused press alone.
    host_->calls.clear();
    d->UpgradeOnClick();
    EXPECT_EQ(d->modelAllStateIds[0], 103);
    EXPECT_EQ(PlayerData::Instance().GetItemNum(CharacterDetailControllorIT::Coin), price - 1);
    EXPECT_EQ(Playing("UpgredeUi"), 0);
    EXPECT_TRUE(reports_.empty());
    EXPECT_EQ(Events("Player_Upgrade"), 0);

    // Enough for one level and not for the next: two presses buy one.
    const int total = price + ModelData::Instance().GetUpgradeCostCount(105) - 1;
    PlayerData::Instance().SetItemNum(CharacterDetailControllorIT::Coin, total);
    d->UpgradeOnClick();
    d->UpgradeOnClick();
    EXPECT_EQ(d->modelAllStateIds[0], 104);
    EXPECT_EQ(PlayerData::Instance().GetItemNum(CharacterDetailControllorIT::Coin), total - price);
    EXPECT_EQ(PlayerData::Instance().GetModelState(), (std::vector<int>{104}));
    EXPECT_EQ(Playing("UpgredeUi"), 1);
}

TEST_F(CharacterDetailTest, APriceInAnotherCurrencyIsFreeAndContentValidationReportsIt) {
    // These are the two rows the test pays for later: 102 for the upgrade of the first hero and
    // 201 for unlocking the second.
    UseModels(ShippedModelsWith([](Cells& cells) {
        SetCell(cells, 201, "UpgradeCostType", "Ticket");
        SetCell(cells, 102, "UpgradeCostType", "Ticket");
    }));
    std::vector<std::string> problems;
    ModelData::Instance().Validate(problems);
    // Just messages that name both the column and one of the edited ids are counted, so other
    // messages about the table do not disturb the result.
    int flagged = 0;
    for (const std::string& p : problems)
        if (p.find("UpgradeCostType") != std::string::npos && (p.find("201") != std::string::npos || p.find("102") != std::string::npos))
            ++flagged;
    EXPECT_EQ(flagged, 2);

    CharacterDetailControllor* d = Open(0);
    d->UpgradeOnClick();  // 101 -> 102 for nothing
    EXPECT_EQ(d->modelAllStateIds[0], 102);
    d->SetModelIndex(1);
    d->Show();
    EXPECT_TRUE(Shown(d->zaohuanJewel.group));  // not "Coin": the jewel group, with the currency's own icon
    d->ZaohuanOnClick();
    EXPECT_EQ(d->modelAllStateIds[1], 201);
    // Both balances started at 0, so this also shows that the free steps did not push them below
    // zero.
    EXPECT_EQ(PlayerData::Instance().GetItemNum(CharacterDetailControllorIT::Coin), 0);
    EXPECT_EQ(PlayerData::Instance().GetItemNum(CharacterDetailControllorIT::Jewel), 0);
}

TEST_F(CharacterDetailTest, TurningWrapsAtBothEndsAndASwipeMustTravelMoreThanThirtyPixels) {
    CharacterDetailControllor* d = Open(0);
    struct Step {
        const char* what;
        float swipe;  // 0: an arrow
        bool right;
        int index;
    };
    // The steps build on each other: each one starts at the index the step before left. The second
    // step, for example, wraps from 4 to 0 because the first one ended on 4.
    const Step steps[] = {
        {"left arrow from the first shows the last", 0, false, 4},
        {"right arrow from the last shows the first", 0, true, 0},
        {"a swipe of exactly 30 pixels does not turn", 30, false, 0},
        {"nor one of -30", -30, false, 0},
        {"a swipe of -31 turns right", -31, false, 1},
        {"a swipe of 31 turns left", 31, false, 0},
    };
    for (const Step& s : steps) {
        if (s.swipe == 0) {
            if (s.right) d->RightOnClick();
            else d->LeftOnClick();
        } else {
            d->SlideOnDown(glm::vec2(400.0f, 300.0f));
            // The vertical position differs by the same 10 pixels in each swipe, so the horizontal
            // distance alone decides. Moving left, to a smaller x, goes to the next hero.
            d->SlideOnUp(glm::vec2(400.0f + s.swipe, 310.0f));
        }
        // After each step the index, the page point, the current id and the visible model have to
        // agree, also when the swipe was too short to turn.
        EXPECT_EQ(d->modelIndex, s.index) << s.what;
        EXPECT_EQ(d->pagePoint->pageIndex(), s.index) << s.what;
        EXPECT_EQ(d->iCurModelId, d->modelAllStateIds[s.index]) << s.what;
        for (int i = 0; i < d->modelCount; ++i)
            EXPECT_EQ(Shown(d->modelTranArr[i]), i == s.index) << s.what << ": model " << i;
    }
}

TEST_F(CharacterDetailTest, AHeroNotOwnedIsSilentWhenOpenedAndSpeaksWhenTurnedTo) {
    // The stored id 200 has no row, so no voice; turning to it plays its level-1 row's voice.
    CharacterDetailControllor* d = Open(1);
    EXPECT_EQ(Playing("ZorvanElvo"), 0);
    // Turning to the owned first hero plays its voice, which has to be stopped again when the
    // screen turns back.
    d->LeftOnClick();
    EXPECT_EQ(Playing("ZorvanPrimo"), 1);
    d->RightOnClick();
    EXPECT_EQ(Playing("ZorvanElvo"), 1);
    EXPECT_EQ(Playing("ZorvanPrimo"), 0);  // the one turned away from stops
}

TEST_F(CharacterDetailTest, AMissingRowIsLoggedWithTableAndRowAndTheScreenKeepsItsLastValues) {
    UseModels(ShippedModelsWith([](Cells& cells) {
        // Row 105 is the next level of the hero owned below, so its upgrade has nothing to offer;
        // row 107 is the one asked for directly.
        std::erase_if(cells, [](const std::vector<std::string>& row) { return row[0] == "105" || row[0] == "107"; });
    }));
    PlayerData::Instance().SetModelState({104});
    CharacterDetailControllor* d = Open(0);
    // Remembered before the failing call, to show afterwards that the text was left as it was.
    const std::string hp = d->stats[0].text->text;
    EXPECT_FALSE(Shown(d->UpgradeContent));  // no row for level 5: nothing to buy
    // The capture starts after the screen is open, so the messages checked come from the call for
    // 107 and not from opening without row 105.
    Log::Capture log;
    d->UpgradeModel(107);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Data/ModelData")) << "table named";
    EXPECT_TRUE(log.Contains(Log::Level::Error, "107")) << "row named";
    EXPECT_EQ(d->stats[0].text->text, hp);
}

TEST_F(CharacterDetailTest, TheUnlockDialogShowsTheHeroAndUnlocksItForItsPriceOnce) {
    CharacterDetailControllor* d = Open(0);  // its handler selects what the dialog unlocks
    // The dialog is given the level 0 id 200, and the name, price and icon it shows are those of
    // row 201.
    ZorvanZhaohuanControllor* z = OpenDialog(200);
    const ModelData& t = ModelData::Instance();
    EXPECT_EQ(z->nameText->text, t.GetName(201));
    // The description text has the placeholder NameStr, which must be gone and replaced by the
    // hero's name.
    EXPECT_EQ(z->descText->text.find("NameStr"), std::string::npos);
    EXPECT_NE(z->descText->text.find(t.GetName(201)), std::string::npos);
    EXPECT_EQ(z->priceText->text, std::to_string(t.GetUpgradeCostCount(201)));
    EXPECT_EQ(z->imageCostType->sprite.name(), "coin_icon");
    EXPECT_EQ(z->imageRoleIcon->sprite.name(), t.GetRoleIcon(201));

    // Without the money the press leaves both the dialog and the save alone, so the same dialog
    // can be used again below.
    z->ZhaohuanButtonOnClick();  // no coins
    EXPECT_TRUE(z->gameObject()->activeSelf());
    EXPECT_EQ(PlayerData::Instance().GetModelState(), (std::vector<int>{101}));

    // Enough for two purchases, so the second press is not stopped by a lack of coins. One full
    // price has to be left over, which shows that the dialog itself unlocks just once.
    PlayerData::Instance().SetItemNum(CharacterDetailControllorIT::Coin, t.GetUpgradeCostCount(201) * 2);
    z->ZhaohuanButtonOnClick();
    z->ZhaohuanButtonOnClick();
    EXPECT_EQ(PlayerData::Instance().GetModelState(), (std::vector<int>{101, 201}));
    EXPECT_EQ(PlayerData::Instance().GetItemNum(CharacterDetailControllorIT::Coin), t.GetUpgradeCostCount(201));
    EXPECT_EQ(PlayerData::Instance().GetSelectedModel(), 201);
    // The screen opened at the start has followed the purchase, although the press was made in the
    // dialog.
    EXPECT_EQ(d->modelAllStateIds[1], 201);
    EXPECT_EQ(Events("角色召唤"), 1);

    // Another currency keeps the sprite as it was.
    EXPECT_EQ(ZorvanZhaohuanControllor::CostSprite("Jewel"), "jewel_icon");
    EXPECT_EQ(ZorvanZhaohuanControllor::CostSprite("ZorvFuCard"), "ZorvFuCard");
    EXPECT_EQ(ZorvanZhaohuanControllor::CostSprite("Ticket"), "");
}

// In a run the screen is opened from the revive offer on the played hero only.
class CharacterDetailInRunTest : public test::RunEndTestWorld {
  protected:
    void SetUp() override {
        // The base class sets up its world first; the hero table is replaced after it, and the run
        // starts last, with the heroes already in the save.
        RunEndTestWorld::SetUp();
        ModelData::ResetInstance();  // the shipped heroes, so the screen has its carousel
        // The first hero is at its top level and a second one is owned, so the carousel would have
        // somewhere to turn if it were not locked during a run.
        PlayerData::Instance().SetModelState({120, 201});
        PlayerData::Instance().SetUIGuideToFalse(UIGuideType::GameRebornGuide);
        StartRun(3);
    }
};

TEST_F(CharacterDetailInRunTest, OpenedFromTheReviveOfferItShowsThePlayedHeroOnlyAndClosesWithTheCurrencyBar) {
    Die();
    ASSERT_TRUE(Front(T::GameReborn));
    // The screen's instance exists before the offer opens it, and it already knows that it belongs
    // to a run.
    auto* detail = CharacterDetailControllor::Instance;
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->inGameScene());
    GameRebornControllor::Instance->UpgradeOnClick();
    ASSERT_TRUE(Front(T::CharacterDetail));
    EXPECT_EQ(detail->modelIndex, 0);
    EXPECT_EQ(detail->iCurModelId, 120);
    EXPECT_FALSE(detail->SlideArea->activeSelf());
    // The arrows stay in place but are disabled, and their images are dimmed to half brightness.
    for (UiTouchable* arrow : {detail->leftButton, detail->rightButton}) {
        EXPECT_FALSE(arrow->interactable);
        EXPECT_FLOAT_EQ(arrow->gameObject()->FindDeep("BtnImage")->GetComponent<UiSprite>()->color.r, 0.5f);
    }
    EXPECT_TRUE(Active(T::PropertyDisplay));
    // The handlers are called directly, past the disabled arrows and the hidden slide area, so
    // they have to refuse by themselves. The swipe covers 200 pixels, far more than the 30 that
    // would otherwise turn the carousel.
    detail->LeftOnClick();
    detail->SlideOnDown(glm::vec2(100.0f, 0.0f));
    detail->SlideOnUp(glm::vec2(300.0f, 0.0f));
    EXPECT_EQ(detail->modelIndex, 0);

    detail->BackOnClick();
    // Half a second of game time passes after the back press before the stack is checked: the
    // offer is in front again, and the currency bar has gone together with the screen.
    Run(0.5f);
    EXPECT_TRUE(Front(T::GameReborn));
    EXPECT_FALSE(Active(T::CharacterDetail));
    EXPECT_FALSE(Active(T::PropertyDisplay));
}

}  // namespace
}  // namespace hl
