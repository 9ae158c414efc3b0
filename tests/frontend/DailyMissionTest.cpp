// The daily-mission screen built from its shipped template on the shipped table: what an entry shows
// for each state, and a claim pressed on the screen.
#include "app/ComponentTypes.h"
#include "frontend/DailyMissionControllor.h"
#include "frontend/DailyMissionItem.h"
#include "frontend/DailyMissionRewardControllor.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Templates.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "progress/DailyMissionCheckManager.h"
#include "progress/GameClock.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

using DT = DailyMissionType;
using DailyMissionState = DailyMissionItem::State;

// Builds the screen by hand from its template, with no scene and no frame run, so the tests drive
// it by direct calls. The save, the mission checker and the clock override outlive a test, which
// is why they are reset both before and after. dir_ is declared before engine_, so the engine is
// destroyed while the folder still exists.
class DailyMissionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder comes first: the preferences and the save read after it then belong to this
        // test's temporary directory.
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        DailyMissionCheckManager::ResetInstance();
        DailyMissionCheckManager::firstInit = true;
        // A fixed evening time keeps today's drawn missions from depending on when the test runs.
        GameClock::nowOverride = *GameClock::FromDate({2026, 4, 2, 18, 0, 0});
        RegisterComponentTypes();
        Templates::Clear();
        Templates::LoadAll();
        GameObject* go = Templates::Instantiate("DailyMission");
        ASSERT_NE(go, nullptr);
        go->SetActive(false);
        screen_ = go->GetComponent<DailyMissionControllor>();
        ASSERT_NE(screen_, nullptr);
        screen_->Init();
        ASSERT_NE(screen_->item1, nullptr);
        ASSERT_NE(screen_->item2, nullptr);
    }
    void TearDown() override {
        GameClock::nowOverride.reset();
        DailyMissionCheckManager::ResetInstance();
        DailyMissionCheckManager::firstInit = true;
        PlayerData::ResetInstance();
    }
    static std::string Text(DailyMissionItem* item, const char* path) {
        GameObject* go = item->gameObject()->FindDeep(path);
        return go ? go->GetComponent<UiLabel>()->text : "<none>";
    }

    test::TempDir dir_;
    Engine engine_;
    DailyMissionControllor* screen_ = nullptr;
};

TEST_F(DailyMissionTest, TheScreenOpensOnTodaysCoinAndJewelMissions) {
    DailyMissionCheckManager& checker = DailyMissionCheckManager::Instance();
    ASSERT_EQ(screen_->curMissionIds.size(), 2u);
    EXPECT_EQ(screen_->curMissionIds, checker.CurMissionId);
    EXPECT_EQ(screen_->item1->itemData.missionRewardType, 1);
    EXPECT_NE(screen_->item2->itemData.missionRewardType, 1);
    // The drawn ids are odd, which leaves id + 1 for the follow-up mission that a claim moves on
    // to.
    EXPECT_EQ(screen_->item1->itemData.id % 2, 1);
    EXPECT_EQ(screen_->item2->itemData.id % 2, 1);
    EXPECT_EQ(screen_->item1->getState, DailyMissionState::Unfinished);
}

TEST_F(DailyMissionTest, AnEntryShowsProgressUnclippedAndItsRewardAndButtonsForEachState) {
    DailyMissionCheckManager& checker = DailyMissionCheckManager::Instance();
    DailyMissionItem* item = screen_->item1;
    // Find a coin mission paying 1000 or more and one paying less, both in the shipped table.
    int big = 0, small = 0;
    for (const auto& row : checker.missionList) {
        // The zero test keeps the first match of either kind, so 0 can stand for not found.
        if (row.missionRewardCount >= 1000 && !big) big = row.id;
        if (row.missionRewardCount < 100 && !small) small = row.id;
    }
    ASSERT_NE(big, 0);
    ASSERT_NE(small, 0);
    struct Case {
        const char* what;
        int id;
        int progressOverTarget;  // progress = target + this
        bool claimed;
        DailyMissionState state;
        bool light;
        const char* grayText;
    };
    const Case cases[] = {
        {"one short", small, -1, false, DailyMissionState::Unfinished, false, "领 取"},
        {"two beyond the goal", small, 2, false, DailyMissionState::CanGet, true, nullptr},
        {"claimed", big, 0, true, DailyMissionState::HasGot, false, "已 完 成"},
    };
    for (const Case& c : cases) {
        // Ids count from 1 and the rows lie in id order, so id 1 is row 0. The row is a reference:
        // the edits below go into the checker's own table, where SetData finds them.
        auto& row = checker.missionList[c.id - 1];
        row.missionCurCount = row.missionTarget + c.progressOverTarget;
        row.isGetReward = c.claimed;
        item->SetData(c.id);
        EXPECT_EQ(item->getState, c.state) << c.what;
        // Progress is printed as it is: a target of 50 passed by 2 reads 52/50, while the bar
        // below stops at full.
        EXPECT_EQ(Text(item, "CountText"),
                  std::to_string(row.missionTarget + c.progressOverTarget) + "/" + std::to_string(row.missionTarget))
            << c.what;
        EXPECT_EQ(Text(item, "DescText"), row.missionDes) << c.what;
        EXPECT_EQ(Text(item, "RewardCount"), DailyMissionItem::RewardText(row.missionRewardCount)) << c.what;
        EXPECT_EQ(item->lightBtnGo->activeSelf(), c.light) << c.what;
        EXPECT_EQ(item->grayBtnGo->activeSelf(), !c.light) << c.what;
        if (c.grayText) {
            EXPECT_EQ(item->grayBtnText->text, c.grayText) << c.what;
        }
        // The "one short" case is one step below full, so a target of 50 gives 1 - 1/50 = 0.98. A
        // case further below the target would need another formula here.
        EXPECT_FLOAT_EQ(item->progressBar->fillAmount, c.progressOverTarget < 0 ? 1.0f - 1.0f / row.missionTarget : 1.0f)
            << c.what;
    }
    // The two sides of the limit: from 1000 on, the amount loses its "x".
    EXPECT_EQ(DailyMissionItem::RewardText(999), "x999");
    EXPECT_EQ(DailyMissionItem::RewardText(1000), "1000");
}

TEST_F(DailyMissionTest, AClaimOnTheScreenPaysOnceAndShowsTheNextMission) {
    DailyMissionCheckManager& checker = DailyMissionCheckManager::Instance();
    DailyMissionItem* item = screen_->item1;
    const int id = item->missionId;
    const auto& row = checker.missionList[id - 1];
    // One report of the whole target finishes the mission; the entry shows it after SetData reads
    // the checker again.
    checker.Check(row.missionType, row.missionTarget);
    screen_->SetData();
    ASSERT_EQ(item->getState, DailyMissionState::CanGet);
    PlayerData& save = PlayerData::Instance();
    const int coins = save.GetItemNum(PlayerData::ItemType::Coin);
    const int paid = row.missionRewardCount;
    item->GetOnClick();
    // A double tap. The entry has already moved on to mission id + 1, and the coins may grow by
    // one reward, not two.
    item->GetOnClick();
    EXPECT_EQ(save.GetItemNum(PlayerData::ItemType::Coin), coins + paid);
    EXPECT_TRUE(checker.Row(id)->isGetReward);
    // The drawn rows of the shipped table all have a follow-up of their kind.
    EXPECT_EQ(screen_->curMissionIds[0], id + 1);
    EXPECT_EQ(item->missionId, id + 1);
    // Progress carries over to the follow-up: finishing 50 of 50 opens it at, say, 50/100.
    EXPECT_EQ(Text(item, "CountText"), std::to_string(row.missionTarget) + "/" +
                                           std::to_string(checker.Row(id + 1)->missionTarget));
}

TEST_F(DailyMissionTest, TheRewardBoxShowsItsIconAndAmount) {
    GameObject* go = Templates::Instantiate("DailyMissionReward");
    ASSERT_NE(go, nullptr);
    auto* box = go->GetComponent<DailyMissionRewardControllor>();
    ASSERT_NE(box, nullptr);
    box->Init();
    box->InitData("jewel_icon", 20);
    EXPECT_EQ(box->countText->text, "x20");
    EXPECT_EQ(box->iconImage->sprite.name(), "jewel_icon");
}

}  // namespace
}  // namespace hl
