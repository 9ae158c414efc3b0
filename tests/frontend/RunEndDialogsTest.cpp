// The stamina screen and the endless-mode notice on their own, as either scene builds them.
#include "app/ComponentTypes.h"
#include "core/RunSettings.h"
#include "core/RunTables.h"
#include "frontend/LockTipControllor.h"
#include "frontend/StrengthControllor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "progress/GameClock.h"
#include "progress/StrengthClock.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

using RunEndDialogsIT = PlayerData::ItemType;
// Converts seconds into the unit of GameClock and of the stored recovery time, so an offset reads
// as 1000 * kDialogSecond.
constexpr int64_t kDialogSecond = StrengthClock::kTicksPerSecond;
constexpr int64_t kDialogNow = 638'000'000'000'000'000LL;

// Fixture for one dialog at a time, with no scene or UI manager around it. Build creates the
// dialog hidden and initialized, the test calls Show itself, and Run passes frames. GameClock
// stays pinned during those frames, so whatever changes in Run comes from engine time and not from
// the game clock.
class RunEndDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterComponentTypes();
        Templates::Clear();  // the shipped templates, not a fixture an earlier test left behind
        Templates::LoadAll();
        GameClock::nowOverride = kDialogNow;
    }
    // The override is static and would stay pinned for later tests in the same process.
    void TearDown() override { GameClock::nowOverride.reset(); }
    // Uses EXPECT and returns null on failure because ASSERT macros work only in functions
    // returning void. Each caller therefore has to ASSERT the result before using it.
    template <typename T>
    T* Build(const char* name) {
        GameObject* go = Templates::Instantiate(name);
        EXPECT_NE(go, nullptr) << name;
        if (!go) return nullptr;
        go->SetActive(false);
        T* box = go->GetComponent<T>();
        EXPECT_NE(box, nullptr) << name;
        if (box) box->Init();
        return box;
    }
    // Turns seconds into whole frames at 60 per second. The added 0.5 rounds to the nearest frame:
    // 1.05 s gives 63 frames, and 0.5 s gives 30.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    // Declared before engine_, so it is constructed first and destroyed last.
    test::RunTables tables_;
    Engine engine_;
};

TEST_F(RunEndDialogsTest, TheLockNoticeSaysWhetherTheEndlessModeIsOpenAndCloses) {
    auto* tip = Build<LockTipControllor>("LockTip");
    ASSERT_NE(tip, nullptr);
    struct Case {
        int challengeLevel;
        const char* says;
        const char* icon;
    };
    // 6 and 7 sit on both sides of the unlock level, and 20 checks that the mode stays open beyond
    // it. The same dialog is reused, so every Show has to refresh both text and icon.
    for (const Case c : {Case{6, "尚未解锁", "ui_lock"}, Case{7, "已解锁", "ui_unlock"}, Case{20, "已解锁", "ui_unlock"}}) {
        PlayerData::Instance().SetCurrentChallengeLevel(c.challengeLevel);
        tip->Show();
        EXPECT_TRUE(tip->gameObject()->activeSelf());
        EXPECT_NE(tip->textNotice->text.find(c.says), std::string::npos) << c.challengeLevel;
        EXPECT_EQ(tip->imageLock->sprite.name(), c.icon);
        tip->CloseOnClick();
        // Half a second passes before the check, so closing need not finish within the click.
        Run(0.5f);
        EXPECT_FALSE(tip->gameObject()->activeSelf());
    }
}

TEST_F(RunEndDialogsTest, TheStaminaScreenCatchesTheClockUpAndCountsToTheNextPoint) {
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(RunEndDialogsIT::Strength, 3);
    // A point takes 300 s. 1000 s hold three whole steps, so 3 becomes 6, and the remaining 100 s
    // leave 200 s to the next point, shown as 3:20.
    save.SetStrengthRecoverLT(kDialogNow - 1000 * kDialogSecond);
    auto* screen = Build<StrengthControllor>("Strength");
    ASSERT_NE(screen, nullptr);
    screen->Show();
    EXPECT_EQ(save.GetItemNum(RunEndDialogsIT::Strength), 6);
    EXPECT_EQ(screen->textStrengthCount->text, "6/10");
    EXPECT_EQ(screen->textRecover->text, "3:20 后恢复1点体力");
    // Slightly more than one second, so one tick falls inside it without depending on the exact
    // frame.
    Run(1.05f);
    EXPECT_EQ(screen->textRecover->text, "3:19 后恢复1点体力");
    // The step runs out while the screen is up: a point, and a fresh step.
    screen->countDownTime = 1;
    // Called directly to avoid waiting out the step. The tick that uses up the last second adds
    // the point and also moves the stored recovery time to the current clock.
    screen->TickOnce();
    EXPECT_EQ(save.GetItemNum(RunEndDialogsIT::Strength), 7);
    EXPECT_EQ(screen->textRecover->text, "5:00 后恢复1点体力");
    EXPECT_EQ(save.GetStrengthRecoverLT(), kDialogNow);
    // Showing it again with the clock set back an hour adds nothing.
    GameClock::nowOverride = kDialogNow - 3600 * kDialogSecond;
    // The stored time now lies 3600 s ahead of the clock. A negative span must neither take points
    // away nor stretch the countdown beyond a full step.
    screen->Show();
    EXPECT_EQ(save.GetItemNum(RunEndDialogsIT::Strength), 7);
    EXPECT_EQ(screen->textRecover->text, "5:00 后恢复1点体力");
}

TEST_F(RunEndDialogsTest, InTheMenusAPurchaseAddsStaminaAndCloses) {
    PlayerData& save = PlayerData::Instance();
    const RunSettings& s = RunSettings::Instance();
    save.SetItemNum(RunEndDialogsIT::Strength, 0);
    // Exactly the price, so the purchase must leave 0 jewels and the boundary case counts as
    // affordable.
    save.SetItemNum(RunEndDialogsIT::Jewel, s.strengthJewelPrice);
    auto* screen = Build<StrengthControllor>("Strength");
    ASSERT_NE(screen, nullptr);
    screen->Show();
    EXPECT_FALSE(screen->pendingRestart);
    // The price is in the confirmation text right after Show, before the first press on buy.
    EXPECT_NE(screen->textConfirm->text.find(std::to_string(s.strengthJewelPrice)), std::string::npos);
    screen->BuyOnClick();
    screen->CancelOnClick();  // thought better of it
    EXPECT_EQ(save.GetItemNum(RunEndDialogsIT::Jewel), s.strengthJewelPrice);
    // Cancelling dropped the first request, so buying has to be asked for again before confirming.
    screen->BuyOnClick();
    screen->ConfirmOnClick();
    EXPECT_EQ(save.GetItemNum(RunEndDialogsIT::Jewel), 0);
    EXPECT_EQ(save.GetItemNum(RunEndDialogsIT::Strength), s.strengthBuyCount);
    // No close button is pressed here; the confirmed purchase itself has to close the screen.
    Run(0.5f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hl
