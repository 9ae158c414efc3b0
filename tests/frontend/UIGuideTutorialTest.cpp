// The first run's tutorial in a whole game scene: the HUD groups a new player starts without, the
// steps the hero sequences from the tutorial table, the weapon-change step, a step whose button is
// missing, skipping and replaying.
#include "app/ComponentTypes.h"
#include "app/HeroBot.h"
#include "app/Scenes.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/GuideCameraControllor.h"
#include "core/PlayerController.h"
#include "core/RunTables.h"
#include "data/GuideDescData.h"
#include "frontend/GlobalConst.h"
#include "frontend/UIGuideControllor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/UiLabel.h"
#include "progress/PlayerData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace hl {
namespace {

using Steps = std::vector<UIGuideType>;

class UIGuideTutorialTest : public ::testing::Test {
  protected:
    // A run of `level` on a new player's save (the scene before it, if any, goes first).
    void Start(int level, bool newPlayer = true) {
        engine_.reset();
        FreshSave();
        engine_.emplace();
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = true;
        HeroBot::enabled = false;
        RegisterComponentTypes();
        Templates::LoadAll();
        Scenes::RegisterAll(*engine_);
        PlayerData& save = PlayerData::Instance();
        save.SetSelectedModel(120);
        save.SetSelectedLevel(level);
        save.SetEquipWeaponState({101, 201});
        save.SetItemNum(PlayerData::ItemType::BulletCount, 50);
        if (!newPlayer) save.SetNewPlayerToFalse();
        ASSERT_TRUE(engine_->LoadSceneNow(Scenes::kGame));
        engine_->RunFrames(3);
        data_ = GameData::Instance();
        hero_ = PlayerController::Instance();
        hud_ = GamePlayerUIControllor::Instance();
        guide_ = UIGuideControllor::Instance;
        ASSERT_NE(data_, nullptr);
        ASSERT_NE(hero_, nullptr);
        ASSERT_NE(hud_, nullptr);
        ASSERT_NE(guide_, nullptr);
    }
    // A new player's save, as on the first start.
    static void FreshSave() {
        std::error_code ec;
        std::filesystem::remove(PlayerData::Instance().SavePath(), ec);
        PlayerData::ResetInstance();
    }
    void TearDown() override {
        engine_.reset();
        GlobalConst::ResetForTests();
    }
    void Run(float seconds) { engine_->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
    bool Up(UIGuideType type) const { return guide_->IsShowing() && guide_->GetGuideType() == type; }
    // Runs until `type` is on the overlay, at most `seconds`.
    bool RunUntilUp(UIGuideType type, float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 60.0f) && !Up(type); ++f) engine_->RunFrames(1, 1.0f / 60.0f);
        return Up(type);
    }
    // Holds a direction until the walking step on the overlay closes.
    void WalkThrough(UIGuideType type) {
        ASSERT_TRUE(RunUntilUp(type, 4.0f)) << UIGuideTypeName(type);
        const bool left = type == UIGuideType::GamePlayerUILeftGuide;
        guide_->GuideButtonOnDown();
        for (int f = 0; f < 60 * 6 && Up(type); ++f) engine_->RunFrames(1, 1.0f / 60.0f);
        guide_->GuideButtonOnUp();
        EXPECT_FALSE(Up(type));
        EXPECT_FALSE(left ? hero_->isTouchLeft : hero_->isTouchRight);
    }
    void Tap(UIGuideType type) {
        ASSERT_TRUE(RunUntilUp(type, 4.0f)) << UIGuideTypeName(type);
        guide_->GuideButtonOnDown();
        guide_->GuideButtonOnUp();
        guide_->GuideButtonOnClick();
    }
    bool Shown(GameObject* go) const { return go && go->activeSelf(); }

    test::RunTables tables_;
    test::ScopedRecordingHost host_;
    std::optional<Engine> engine_;
    GameData* data_ = nullptr;
    PlayerController* hero_ = nullptr;
    GamePlayerUIControllor* hud_ = nullptr;
    UIGuideControllor* guide_ = nullptr;
};

TEST_F(UIGuideTutorialTest, OnlyANewPlayersFirstLevelStartsWithoutTheHudControls) {
    struct Case {
        int level;
        bool newPlayer;
        bool hidden;
    };
    for (const Case c : {Case{1, true, true}, Case{1, false, false}, Case{2, true, false}}) {
        Start(c.level, c.newPlayer);
        for (GameObject* group : {hud_->LeftButton, hud_->RightButton, hud_->SkillContent, hud_->FireContent})
            EXPECT_EQ(Shown(group), !c.hidden) << c.level << " " << c.newPlayer;
        // Enemies are held only while the tutorial plays.
        EXPECT_EQ(UIGuideControllor::IsZombieMove(), !c.hidden) << c.level << " " << c.newPlayer;
        Run(2.5f);
        EXPECT_EQ(guide_->IsShowing(), c.hidden) << c.level << " " << c.newPlayer;
    }
}

TEST_F(UIGuideTutorialTest, TheFirstRunPlaysTheTableStepsInOrderAndEndsWithEverythingFree) {
    Start(1);
    // The table's pointing-hand steps, in step order.
    Steps fromTable;
    const GuideDescData& table = GuideDescData::Instance();
    for (int step = 1; step < PlayerController::kLastGuideIndex; ++step)
        if (table.GetBoxType(step) == GuideDescData::kFingerBox && table.IsUse(step))
            fromTable.push_back(table.GetUIGuideType(step));
    ASSERT_FALSE(fromTable.empty());

    ASSERT_NE(GuideCameraControllor::Instance, nullptr);
    EXPECT_FALSE(GuideCameraControllor::Instance->IsShown());
    auto heroLayer = [&] { return hero_->skinTrans ? hero_->skinTrans->gameObject()->layer : -1; };
    for (UIGuideType type : fromTable) {
        // While the steps point at the HUD the hero stands out of the overlay, drawn by the guide camera.
        ASSERT_TRUE(RunUntilUp(type, 4.0f)) << UIGuideTypeName(type);
        EXPECT_TRUE(GuideCameraControllor::Instance->IsShown()) << UIGuideTypeName(type);
        EXPECT_EQ(heroLayer(), GuideCameraControllor::kHighlightLayer) << UIGuideTypeName(type);
        if (type == UIGuideType::GamePlayerUILeftGuide || type == UIGuideType::GamePlayerUIRightGuide) {
            WalkThrough(type);
        } else {
            Tap(type);
        }
        // The control the step teaches stays on screen once taught, and the step is stored as done.
        EXPECT_TRUE(Shown(UIGuideControllor::RealButtonOf(type))) << UIGuideTypeName(type);
        EXPECT_FALSE(PlayerData::Instance().GetUIGuideState(type)) << UIGuideTypeName(type);
    }
    Run(12.0f);  // the closing lines of the text box
    EXPECT_EQ(UIGuideControllor::ShownSteps(), fromTable);
    EXPECT_EQ(UIGuideControllor::DoneSteps(), fromTable);
    EXPECT_EQ(hero_->newPlayerGuideIndex, PlayerController::kLastGuideIndex);
    EXPECT_TRUE(UIGuideControllor::IsZombieMove());
    EXPECT_FALSE(GuideCameraControllor::Instance->IsShown());
    EXPECT_EQ(heroLayer(), 0);
    for (GameObject* group : {hud_->LeftButton, hud_->RightButton, hud_->SkillContent, hud_->FireContent})
        EXPECT_TRUE(Shown(group));
    EXPECT_FALSE(guide_->IsShowing());
}

TEST_F(UIGuideTutorialTest, ADryGunShowsTheWeaponChangeStepThenTheBulletStepOnlyWhileItIsOpen) {
    struct Case {
        const char* name;
        bool bulletStepOpen;
        int coins;
        bool shown;
    };
    for (const Case c : {Case{"open, enough coins", true, 200, true}, Case{"open, too few coins", true, 199, false},
                         Case{"already done", false, 500, false}}) {
        Start(1, false);
        PlayerData& save = PlayerData::Instance();
        save.SetItemNum(PlayerData::ItemType::Coin, c.coins);
        if (!c.bulletStepOpen) save.SetUIGuideToFalse(UIGuideType::GamePlayerUIBulletGuide);
        hero_->ChangeUseWeapon(201);
        data_->bulletCount(0);
        EXPECT_EQ(Up(UIGuideType::ChangeUseWeaponGuide), c.shown) << c.name;
        EXPECT_EQ(data_->isPause, c.shown) << c.name;
        if (!c.shown) continue;
        Run(UIGuideControllor::kChangeWeaponTime + 0.1f);
        ASSERT_TRUE(Up(UIGuideType::GamePlayerUIBulletGuide)) << c.name;
        Tap(UIGuideType::GamePlayerUIBulletGuide);
        EXPECT_FALSE(guide_->IsShowing());
        EXPECT_FALSE(data_->isPause);
        EXPECT_GT(data_->bulletCount(), 0);  // the tap bought bullets as the real button does
        EXPECT_FALSE(save.GetUIGuideState(UIGuideType::GamePlayerUIBulletGuide));
        // Done once, never again.
        hero_->ChangeUseWeapon(201);
        data_->bulletCount(0);
        EXPECT_FALSE(guide_->IsShowing()) << c.name;
    }
}

TEST_F(UIGuideTutorialTest, AStepWhoseButtonIsMissingIsMarkedDoneAndTheTutorialGoesOn) {
    Start(1);
    GameObject* right = hud_->RightButton;
    hud_->RightButton = nullptr;  // a HUD without the button the step points at
    WalkThrough(UIGuideType::GamePlayerUILeftGuide);
    EXPECT_FALSE(guide_->IsShowing());
    EXPECT_FALSE(PlayerData::Instance().GetUIGuideState(UIGuideType::GamePlayerUIRightGuide));
    hud_->RightButton = right;
    // Never stuck behind the overlay: the next pointing step still comes.
    EXPECT_TRUE(RunUntilUp(UIGuideType::GamePlayerUIAttackGuide, 5.0f));
}

TEST_F(UIGuideTutorialTest, SkipAsksOnceThenMarksEveryStepDoneAndReplayOpensThemAgain) {
    Start(1);
    ASSERT_TRUE(RunUntilUp(UIGuideType::GamePlayerUILeftGuide, 4.0f));
    guide_->SkipOnClick();
    EXPECT_TRUE(guide_->IsShowing());  // the first tap only asks
    ASSERT_NE(guide_->skipText, nullptr);
    EXPECT_EQ(guide_->skipText->text, "确认跳过？");
    guide_->SkipOnClick();
    EXPECT_FALSE(guide_->IsShowing());
    PlayerData& save = PlayerData::Instance();
    for (size_t i = 1; i < kUIGuideTypeNames.size(); ++i)
        EXPECT_FALSE(save.GetUIGuideState(static_cast<UIGuideType>(i))) << kUIGuideTypeNames[i];
    EXPECT_TRUE(UIGuideControllor::IsZombieMove());
    for (GameObject* group : {hud_->LeftButton, hud_->RightButton, hud_->SkillContent, hud_->FireContent})
        EXPECT_TRUE(Shown(group));
    Run(5.0f);
    EXPECT_FALSE(guide_->IsShowing());

    save.SetNewPlayerToFalse();
    UIGuideControllor::ReplayAll();
    EXPECT_TRUE(save.GetNewPlayerState());
    for (size_t i = 1; i < kUIGuideTypeNames.size(); ++i)
        EXPECT_TRUE(save.GetUIGuideState(static_cast<UIGuideType>(i))) << kUIGuideTypeNames[i];
}

}  // namespace
}  // namespace hl
