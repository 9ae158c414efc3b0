// The sign-in calendar and its reward box built from the shipped templates and tables, under a menu
// module manager, with the game clock pinned.
#include "frontend/SignInControllor.h"

#include "app/ComponentTypes.h"
#include "data/ModelData.h"
#include "data/RewardData.h"
#include "data/SignInData.h"
#include "frontend/EventLayerController.h"
#include "frontend/GlobalConst.h"
#include "frontend/SignInItem.h"
#include "frontend/SignInRewardControllor.h"
#include "frontend/UIManager.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/UiEventCamera.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "progress/GameClock.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

using T = UISceneModuleType;
using SignInIT = PlayerData::ItemType;
// One hour in clock ticks, so that the age of a claim can be written in hours.
constexpr int64_t kHour = 3600 * GameClock::kTicksPerSecond;
// Pinned to 20:00, so 23 hours earlier falls on the previous calendar day. The test with that age
// thus shows that elapsed time decides, not a change of date.
const int64_t kSignInNow = *GameClock::FromDate({2027, 5, 4, 20, 0, 0});

// Runs the calendar and the reward box together under a real UIManager. A test first puts the last
// claim into the save with Store, then calls Build, and then presses SignInOnClick, which pays and
// opens the box, and GetOnClick, which closes it. The save lives in a temporary folder and the
// clock is pinned, so results depend neither on the machine's data nor on the time of day.
class SignInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder has to change before the two lines below, so that preferences and save are
        // read from the empty temporary one.
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = false;
        QualitySetting::Force(DeviceQualityLevel::Low);
        GameClock::nowOverride = kSignInNow;
        RegisterComponentTypes();
        Templates::Clear();
        Templates::LoadAll();
    }
    void TearDown() override {
        // Destroys the scene here, while engine_ still exists; members go away only after
        // TearDown.
        Close();
        GameClock::nowOverride.reset();
        GlobalConst::ResetForTests();
        QualitySetting::Reset();
        PlayerData::ResetInstance();
    }
    // A menu scene with the calendar and the reward box, built as on arrival, the hub in front.
    void Build() {
        // Tests that loop over cases call Build repeatedly, so the scene of the previous pass is
        // removed first.
        Close();
        camera_ = GameObject::Create("UICamera");
        camera_->AddComponent<UiEventCamera>();
        camera_->AddComponent<EventLayerController>();
        root_ = GameObject::Create("UIRoot");
        ui_ = root_->AddComponent<UIManager>();
        // Only the two modules under test are created, each with the canvas it belongs to. The
        // list must be filled before CreateAllNow.
        ui_->createOrder = {{"SignIn", "SecondCanvas"}, {"SignInReward", "ThirdCanvas"}};
        engine_.RunFrames(1);
        ui_->CreateAllNow();
        // Fetched after every Build, since the previous pair went away with its scene.
        signIn_ = SignInControllor::Instance;
        box_ = SignInRewardControllor::Instance;
        ASSERT_NE(signIn_, nullptr);
        ASSERT_NE(box_, nullptr);
        ui_->ShowModule(T::SignIn);
    }
    // May be called twice or before any Build, because the pointers are cleared after use. The
    // pointers ui_, signIn_ and box_ are not cleared, so use them only after the next Build.
    void Close() {
        if (root_) GameObject::DestroyImmediate(root_);
        if (camera_) GameObject::DestroyImmediate(camera_);
        root_ = camera_ = nullptr;
    }
    // The save as a new process would read it from the data folder.
    PlayerData& Reloaded() {
        PlayerData::ResetInstance();
        return PlayerData::Instance();
    }
    // Writes the number of claimed days and the time of the last claim, then saves, so memory and
    // disk agree. Call it before Build, which lays out the calendar from these values. An ASSERT
    // that fails in here ends only this helper, not the calling test.
    void Store(int count, int64_t at) {
        PlayerData& save = PlayerData::Instance();
        save.SetSignInTimes(count);
        save.SetLastSignInDate(GameClock::FormatDateTime(at));
        ASSERT_TRUE(save.SaveData());
    }
    std::string ButtonText() const { return signIn_->SignInBtnText->text; }
    // Entry 0 of the result is day 1.
    std::vector<bool> Claimed() const {
        std::vector<bool> marks;
        for (int day = 1; day <= SignInData::kDays; ++day) marks.push_back(signIn_->Item(day)->geted());
        return marks;
    }

    test::TempDir dir_;
    test::ScopedRecordingHost host_;
    Engine engine_;
    GameObject* root_ = nullptr;
    GameObject* camera_ = nullptr;
    UIManager* ui_ = nullptr;
    SignInControllor* signIn_ = nullptr;
    SignInRewardControllor* box_ = nullptr;
};

TEST_F(SignInTest, TheCalendarLaysOutSevenDaysWithTheClaimedOnesMarkedAndTheNextOneGlowing) {
    // Three days claimed, the last one 25 hours ago: the streak holds and day 4 is due.
    Store(3, kSignInNow - 25 * kHour);
    Build();
    EXPECT_FALSE(GlobalConst::IsSignIn);
    EXPECT_EQ(ButtonText(), "签到");
    EXPECT_EQ(Claimed(), (std::vector<bool>{true, true, true, false, false, false, false}));
    // The first six cards stand in one row, 116 apart and centered on 0: day 1 at -290, day 6 at
    // -290 + 116 * 5 = 290. Day 7 is left out because it does not follow this spacing.
    for (int day = 1; day <= 6; ++day) {
        GameObject* card = signIn_->Item(day)->gameObject();
        EXPECT_EQ(card->name, "SignInItem" + std::to_string(day));
        EXPECT_FLOAT_EQ(card->transform()->localPosition().x, -290.0f + 116.0f * (day - 1));
        EXPECT_FLOAT_EQ(card->transform()->localPosition().y, 75.0f);
        EXPECT_EQ(signIn_->Item(day)->TitleText->text, SignInData::Instance().GetTitle(day));
        // Only the card of the next claim glows, which is stored days + 1 = 4.
        EXPECT_EQ(signIn_->Item(day)->ParticleEffect0->activeSelf(), day == 4) << day;
    }
    // Day 1 pays coins: its icon and amount.
    SignInItem* first = signIn_->Item(1);
    EXPECT_EQ(first->IconImages[0]->sprite.name(), "coin_icon");
    EXPECT_EQ(first->CountTexts[0]->text, "+" + std::to_string(SignInData::Instance().GetRewardCountArr(1)[0]));
    EXPECT_EQ(signIn_->TipText->text, "签到7天可获得强力武器。");
}

TEST_F(SignInTest, AClaimPaysTheDayOnceStoresItAndSavesAtOnce) {
    Build();  // first start: never signed in
    PlayerData& save = PlayerData::Instance();
    // Both the starting coins and the reward are read rather than written as numbers, so the test
    // holds when the tables change.
    const int coins = save.GetItemNum(SignInIT::Coin);
    const int day1 = SignInData::Instance().GetRewardCountArr(1)[0];
    signIn_->SignInOnClick();
    signIn_->SignInOnClick();  // a second press while the box is up
    EXPECT_EQ(ui_->curBoxType, T::SignInReward);
    EXPECT_TRUE(box_->shown());
    EXPECT_EQ(box_->textRewardHint->text, "恭喜获得：" + RewardData::Instance().GetName(1) + "x" + std::to_string(day1));
    EXPECT_EQ(box_->countTexts[0]->text, "+" + std::to_string(day1));
    // Day 1 pays a single reward, so the second slot of the box has to be hidden.
    EXPECT_FALSE(box_->Contents[1]->activeSelf());
    box_->GetOnClick();
    // A second press on the closed box must neither pay nor switch modules again.
    box_->GetOnClick();
    signIn_->SignInOnClick();  // after the box, from the calendar again
    EXPECT_EQ(ui_->curBoxType, T::MainInterface);
    EXPECT_EQ(ButtonText(), "已签到");
    EXPECT_TRUE(signIn_->Item(1)->geted());
    // Three presses on sign-in and two on the box add up to one payment.
    EXPECT_EQ(save.GetItemNum(SignInIT::Coin), coins + day1);
    // Already on disk, without any later save.
    PlayerData& disk = Reloaded();
    EXPECT_EQ(disk.GetItemNum(SignInIT::Coin), coins + day1);
    EXPECT_EQ(disk.GetSignInTimes(), 1);
    EXPECT_EQ(disk.GetLastSignInDate(), GameClock::FormatDateTime(kSignInNow));
    // Counts what was reported to the host. The repeated presses must not send the event again;
    // the check for empty arguments protects the access to args[0].
    int reports = 0;
    for (const auto& call : host_->calls)
        if (call.method == "SendEvent" && !call.args.empty() && call.args[0] == "SignIn") ++reports;
    EXPECT_EQ(reports, 1);
}

TEST_F(SignInTest, TheNextArrivalFollowsTheClock) {
    struct Case {
        const char* what;
        int stored;
        // Age of the last claim. A negative value puts it into the future: -10 stores a date ten
        // hours after the pinned clock.
        int64_t hoursAgo;
        bool open;       // the claim is still to do
        // The day that gets paid, which is also the count stored afterwards. Rows with nothing to
        // claim do not use it.
        int paysDay;
    };
    // Under a day since the last claim there is nothing to do. At 25 hours the streak goes on,
    // from 1 to 2. At 50 hours it is broken and 3 goes back to 1. After day 7 the calendar starts
    // over, although 30 hours alone would have kept the streak.
    const Case cases[] = {
        {"23 hours later: nothing to claim", 1, 23, false, 0},
        {"25 hours later: day 2", 1, 25, true, 2},
        {"50 hours after day 3: day 1 again, no day marked", 3, 50, true, 1},
        {"a day after day 7: day 1", 7, 30, true, 1},
        {"a claim dated ahead of the clock: nothing to claim", 4, -10, false, 0},
    };
    for (const Case& c : cases) {
        PlayerData::ResetInstance();
        Store(c.stored, kSignInNow - c.hoursAgo * kHour);
        // Read anew in each pass, because claims from earlier rows are already in the save.
        const int jewels = PlayerData::Instance().GetItemNum(SignInIT::Jewel);
        const int coins = PlayerData::Instance().GetItemNum(SignInIT::Coin);
        Build();
        EXPECT_EQ(!GlobalConst::IsSignIn, c.open) << c.what;
        EXPECT_EQ(ButtonText(), c.open ? "签到" : "已签到") << c.what;
        // Pressed in the closed rows too, to show that the button then changes neither the count
        // nor the balances and opens no box.
        signIn_->SignInOnClick();
        PlayerData& save = PlayerData::Instance();
        if (!c.open) {
            EXPECT_EQ(save.GetSignInTimes(), c.stored) << c.what;
            EXPECT_EQ(save.GetItemNum(SignInIT::Jewel), jewels) << c.what;
            EXPECT_EQ(save.GetItemNum(SignInIT::Coin), coins) << c.what;
            EXPECT_FALSE(box_->shown()) << c.what;
            continue;
        }
        // The count is checked before the box is dismissed: the claim is recorded by the press on
        // sign-in, not by the press in the box.
        EXPECT_EQ(save.GetSignInTimes(), c.paysDay) << c.what;
        EXPECT_EQ(box_->index, c.paysDay) << c.what;
        box_->GetOnClick();
        // Marks run from day 1 to the paid day. In the 50-hour row this means days 2 and 3 must
        // have lost theirs.
        for (int day = 1; day <= SignInData::kDays; ++day)
            EXPECT_EQ(signIn_->Item(day)->geted(), day <= c.paysDay) << c.what << ", day " << day;
    }
}

// Each of the two rewards is decided separately: granted when the player lacks it, otherwise
// replaced by the reward's count of its substitute item. The rows cover neither held, only the
// character, only the weapon, and a weapon that is listed but not owned.
TEST_F(SignInTest, DaySevenGrantsTheWeaponAndTheCharacterOrTheirSubstitutesWhenHeld) {
    const auto rewards = SignInData::Instance().GetRewards(7);
    ASSERT_EQ(rewards.size(), 2u);
    // The code below relies on this order, weapon first and character second, also for the card's
    // slots 0 and 1. The ASSERTs stop the test if the table changes.
    const SignInData::Reward weapon = rewards[0], hero = rewards[1];
    ASSERT_TRUE(weapon.isWeapon);
    ASSERT_FALSE(hero.isWeapon);
    ASSERT_NE(hero.grantId, 0);
    struct Case {
        const char* what;
        std::vector<int> models;
        std::vector<int> weapons;
        bool weaponGiven;
        bool heroGiven;
    };
    // An id is type * 100 + level, so 101 is type 1 at level 1. Dividing by 100 drops the level
    // and lets the rows build the same type at other levels.
    const int heroType = hero.grantId / 100, weaponType = weapon.grantId / 100;
    const Case cases[] = {
        {"holds neither", {101}, {101}, true, true},
        {"holds the character at a higher level", {101, heroType * 100 + 7}, {101}, true, false},
        {"holds the weapon", {101}, {101, weaponType * 100 + 3}, false, true},
        {"the weapon is listed but not owned (level 0)", {101}, {101, weaponType * 100}, true, true},
    };
    for (const Case& c : cases) {
        PlayerData::ResetInstance();
        PlayerData& save = PlayerData::Instance();
        // Set before Store, whose save then includes the owned models and weapons.
        save.SetModelState(c.models);
        save.SetWeaponState(c.weapons);
        // Six days claimed and 26 hours passed, so the streak holds and day 7 is next.
        Store(6, kSignInNow - 26 * kHour);
        const int coins = save.GetItemNum(SignInIT::Coin), jewels = save.GetItemNum(SignInIT::Jewel);
        Build();
        // The card shows what the claim will pay.
        SignInItem* card = signIn_->Item(7);
        // A granted weapon or character shows +1, a substitute shows its own count. The card has
        // to decide this before the claim, by the same ownership rule as the payment.
        EXPECT_EQ(card->CountTexts[0]->text, c.weaponGiven ? "+1" : "+" + std::to_string(weapon.count)) << c.what;
        EXPECT_EQ(card->CountTexts[1]->text, c.heroGiven ? "+1" : "+" + std::to_string(hero.count)) << c.what;
        EXPECT_EQ(card->IconImages[1]->sprite.name(),
                  c.heroGiven ? ModelData::Instance().GetPlayerIcon(hero.grantId)
                              : RewardData::Instance().GetIconName(hero.rewardId))
            << c.what;
        EXPECT_TRUE(card->ParticleEffect1->activeSelf()) << c.what;
        signIn_->SignInOnClick();
        EXPECT_EQ(save.GetSignInTimes(), 7) << c.what;
        const auto held = [](const std::vector<int>& ids, int id) { return SignInRewardControllor::Holds(ids, id); };
        EXPECT_TRUE(held(save.GetWeaponState(), weapon.grantId)) << c.what;
        // Holds must accept another level of the same type: in the row with the character at a
        // higher level nothing new is added, and the check still has to pass.
        EXPECT_TRUE(held(save.GetModelState(), hero.grantId)) << c.what;
        // Adds up the substitutes by item, since both could pay the same one. A row that grants
        // both rewards expects a gain of 0 in coins and jewels.
        int coinGain = 0, jewelGain = 0;  // what the substitutes should have paid
        for (const auto& [r, given] : {std::pair{weapon, c.weaponGiven}, std::pair{hero, c.heroGiven}}) {
            if (given) continue;
            const SignInIT item = RewardData::Instance().GetItemType(r.rewardId);
            if (item == SignInIT::Coin) coinGain += r.count;
            if (item == SignInIT::Jewel) jewelGain += r.count;
        }
        EXPECT_EQ(save.GetItemNum(SignInIT::Coin) - coins, coinGain) << c.what;
        EXPECT_EQ(save.GetItemNum(SignInIT::Jewel) - jewels, jewelGain) << c.what;
        if (c.heroGiven) {
            EXPECT_NE(box_->textRewardHint->text.find(ModelData::Instance().GetName(hero.grantId) + "x1"),
                      std::string::npos)
                << c.what;
        }
        // Dismisses the box, so the next pass does not start with a reward still open.
        box_->GetOnClick();
    }
}

}  // namespace
}  // namespace hl
