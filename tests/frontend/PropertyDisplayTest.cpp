// The currency bar: the stamina clock's catch-up as the bar shows it, the tick, and the counting numbers.
#include "app/ComponentTypes.h"
#include "app/Scenes.h"
#include "frontend/EventLayerController.h"
#include "frontend/GlobalConst.h"
#include "frontend/UIGuideControllor.h"
#include "frontend/UIManager.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/host/RecordingHost.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiEventCamera.h"
#include "support/TestSupport.h"
#include "core/RunTables.h"
#include "frontend/PropertyDisplayControllor.h"
#include "frontend/StrengthControllor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/ui/UiLabel.h"
#include "progress/PlayerData.h"
#include "progress/GameClock.h"
#include "progress/StrengthClock.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

using PropertyDisplayIT = PlayerData::ItemType;
// Offsets are multiplied by this, because stored stamps and the game clock count ticks while the
// tests reason in seconds.
constexpr int64_t kSecond = StrengthClock::kTicksPerSecond;
// The fixture's tests write each stamp as an offset from this one instant, so elapsed times come
// out exact whatever the machine's own clock says.
constexpr int64_t kNow = 638'000'000'000'000'000LL;

// Puts each test at a fixed game time with freshly loaded templates. A test fills the save first
// and builds the bar afterwards, since the bar catches the stamina clock up as it opens. There are
// two kinds of time here: frames run by the engine, and the game clock, which moves only when a
// test assigns it.
class PropertyDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterComponentTypes();
        Templates::Clear();
        Templates::LoadAll();
        GameClock::nowOverride = kNow;
    }
    // The override is static and would outlive the test, leaving later tests in the same process
    // with a frozen clock.
    void TearDown() override { GameClock::nowOverride.reset(); }
    // Returns a value, so the ASSERT macros, which need a void function, can't be used here. It
    // records the failure with EXPECT and returns null, and callers assert on the result.
    template <typename T>
    T* Build(const char* name) {
        GameObject* go = Templates::Instantiate(name);
        EXPECT_NE(go, nullptr) << name;
        if (!go) return nullptr;
        // Switched off before Init, so the object becomes active only after it is initialised,
        // through BuildBar or the screen's own Show.
        go->SetActive(false);
        T* box = go->GetComponent<T>();
        EXPECT_NE(box, nullptr) << name;
        if (box) box->Init();
        return box;
    }
    PropertyDisplayControllor* BuildBar() {
        auto* bar = Build<PropertyDisplayControllor>("PropertyDisplay");
        if (bar) bar->gameObject()->SetActive(true);
        return bar;
    }
    // Adding one half rounds to the nearest frame instead of cutting down: 1.05 s is 63 frames
    // even if the float product lands just under 63. This doesn't touch the game clock.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
    // Reads the label's own flag, not that of its parents, so the answer is about the countdown
    // and not about whether the bar is visible.
    static bool CountDownShown(const PropertyDisplayControllor* bar) {
        return bar->StrengthRecoverCountTimeText->gameObject()->activeSelf();
    }

    test::RunTables tables_;
    Engine engine_;
};

TEST_F(PropertyDisplayTest, OpeningCatchesTheClockUpForTheTimeTheGameWasClosed) {
    struct Case {
        const char* what;
        int strength;
        int64_t stored;
        int strengthAfter;
        bool countDownShown;
        const char* countDown;  // checked when shown
        int64_t stampAfter;
    };
    // A step is 300 s. In the first row 1000 s make three whole steps with 100 s over, so 3
    // becomes 6, 200 s remain (3:20) and the stamp moves to 100 s before now. In the second, 86400
    // s would be 288 points, but the count stops at 10.
    const Case cases[] = {
        {"1,000 s: three points, 100 s of the step spent", 3, kNow - 1000 * kSecond, 6, true, "3:20",
         kNow - 100 * kSecond},
        {"a day: exactly the cap", 2, kNow - 86400 * kSecond, 10, false, "", kNow},
        {"clock set back an hour: nothing added, a fresh step", 4, kNow + 3600 * kSecond, 4, true, "5:00", kNow},
        {"less than a second: a fresh step", 4, kNow - kSecond / 2, 4, true, "5:00", kNow},
        {"never stored: a fresh step from now", 7, 0, 7, true, "5:00", kNow},
        {"above the cap from a reward: left as it is", 14, kNow - 86400 * kSecond, 14, false, "", kNow},
    };
    for (const Case& c : cases) {
        PlayerData& save = PlayerData::Instance();
        save.SetItemNum(PropertyDisplayIT::Strength, c.strength);
        save.SetStrengthRecoverLT(c.stored);
        auto* bar = BuildBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(save.GetItemNum(PropertyDisplayIT::Strength), c.strengthAfter) << c.what;
        EXPECT_EQ(bar->StrengthCountText->text, std::to_string(c.strengthAfter)) << c.what;
        EXPECT_EQ(CountDownShown(bar), c.countDownShown) << c.what;
        EXPECT_EQ(bar->IsTicking(), c.countDownShown) << c.what;
        // Text and stamp are compared only while the countdown runs; for the rows at or above the
        // cap, the count and the stopped clock are what is checked.
        if (c.countDownShown) {
            EXPECT_EQ(bar->StrengthRecoverCountTimeText->text, c.countDown) << c.what;
            EXPECT_EQ(save.GetStrengthRecoverLT(), c.stampAfter) << c.what;
        }
        // The frame after Destroy lets the engine finish the removal before the next row writes
        // the save and builds its own bar.
        GameObject::Destroy(bar->gameObject());
        engine_.RunFrames(1);
    }
}

TEST_F(PropertyDisplayTest, TheTickCountsDownPaysAPointAndStopsAtTheCap) {
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(PropertyDisplayIT::Strength, 9);
    // 298 s of the 300 s step are spent, which leaves the 0:02 expected below.
    save.SetStrengthRecoverLT(kNow - 298 * kSecond);
    auto* bar = BuildBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->StrengthRecoverCountTimeText->text, "0:02");
    // Slightly more than a second, so that one tick is sure to fall inside it. The game clock
    // still stands at kNow, so the label counts down with the frames.
    Run(1.05f);
    EXPECT_EQ(bar->StrengthRecoverCountTimeText->text, "0:01");
    // Now 300 s have passed since the stamp, so the tick in the next run finds a whole step and
    // pays the point from 9 to 10.
    GameClock::nowOverride = kNow + 2 * kSecond;
    Run(1.0f);
    // The last point fills the bar: the clock stops and stands still from now.
    EXPECT_EQ(save.GetItemNum(PropertyDisplayIT::Strength), 10);
    EXPECT_EQ(bar->StrengthCountText->text, "10");
    EXPECT_FALSE(CountDownShown(bar));
    EXPECT_FALSE(bar->IsTicking());
    EXPECT_EQ(save.GetStrengthRecoverLT(), kNow + 2 * kSecond);
    // At the cap, further frames must not add an eleventh point.
    Run(3.0f);
    EXPECT_EQ(save.GetItemNum(PropertyDisplayIT::Strength), 10);
}

TEST_F(PropertyDisplayTest, SpendingAPointFromTheCapRestartsTheClockAtFiveMinutes) {
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(PropertyDisplayIT::Strength, 10);
    // The stamp is a day old on purpose: if spending resumed from it, the point would come
    // straight back. The step has to begin at the moment of spending.
    save.SetStrengthRecoverLT(kNow - 86400 * kSecond);
    auto* bar = BuildBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->IsTicking());
    save.ReduceItemNum(PropertyDisplayIT::Strength, 1);
    EXPECT_EQ(bar->StrengthCountText->text, "9");
    EXPECT_TRUE(CountDownShown(bar));
    EXPECT_EQ(bar->StrengthRecoverCountTimeText->text, "5:00");
    EXPECT_TRUE(bar->IsTicking());
    Run(1.05f);
    EXPECT_EQ(bar->StrengthRecoverCountTimeText->text, "4:59");
    // A second spend while the clock runs keeps the step it is in.
    save.ReduceItemNum(PropertyDisplayIT::Strength, 1);
    EXPECT_EQ(bar->StrengthRecoverCountTimeText->text, "4:59");
}

TEST_F(PropertyDisplayTest, CoinsAndJewelsCountToTheTrueValueAndANewChangeTakesOver) {
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(PropertyDisplayIT::Coin, 100);
    save.SetItemNum(PropertyDisplayIT::Jewel, 40);
    auto* bar = BuildBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->CoinCountText->text, "100");
    EXPECT_EQ(bar->JewelCountText->text, "40");
    save.AddItemNum(PropertyDisplayIT::Coin, 900);
    save.ReduceItemNum(PropertyDisplayIT::Jewel, 30);
    // Stops partway through the count, so the number on screen must lie strictly between the old
    // 100 and the new 1000.
    Run(0.5f);
    const int midCoin = std::stoi(bar->CoinCountText->text);
    EXPECT_GT(midCoin, 100);
    EXPECT_LT(midCoin, 1000);
    // A change in the middle of the count starts from the number on screen and ends on the newest value.
    save.AddItemNum(PropertyDisplayIT::Coin, 7);
    Run(0.1f);
    // Not less than before: a restart from 100 or any other jump backwards would fail here.
    EXPECT_GE(std::stoi(bar->CoinCountText->text), midCoin);
    Run(1.2f);
    EXPECT_EQ(bar->CoinCountText->text, "1007");
    // The field behind the label has to land on the same value as the text, 100 + 900 + 7.
    EXPECT_EQ(bar->coinCount, 1007);
    EXPECT_EQ(bar->JewelCountText->text, "10");
    EXPECT_EQ(bar->jewelCount, 10);
    // Hidden, the bar hears nothing; shown again it reads the save.
    bar->gameObject()->SetActive(false);
    save.AddItemNum(PropertyDisplayIT::Coin, 3);
    EXPECT_EQ(bar->CoinCountText->text, "1007");
    // The text is right at once, with no frames run in between: showing the bar sets the number
    // directly and doesn't count up to it.
    bar->Show();
    EXPECT_EQ(bar->CoinCountText->text, "1010");
}

TEST_F(PropertyDisplayTest, WithTheStaminaScreenOpenAStepPaysOnePointNotTwo) {
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(PropertyDisplayIT::Strength, 5);
    // One second is left of the step, and both the bar and the stamina screen are open when it
    // ends. If each of them paid, 5 would become 7.
    save.SetStrengthRecoverLT(kNow - 299 * kSecond);
    auto* bar = BuildBar();
    auto* screen = Build<StrengthControllor>("Strength");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(screen, nullptr);
    screen->Show();
    GameClock::nowOverride = kNow + kSecond;
    Run(1.05f);
    EXPECT_EQ(save.GetItemNum(PropertyDisplayIT::Strength), 6);
    EXPECT_EQ(bar->StrengthRecoverCountTimeText->text, "5:00");
}

TEST_F(PropertyDisplayTest, ANarrowScreenShrinksTheBarAgainstTheRightEdge) {
    PropertyDisplayControllor* bar = BuildBar();
    ASSERT_NE(bar, nullptr);
    struct Case {
        float width;
        bool full;  // at full size where it was laid out
    };
    // The first two widths leave the bar untouched; 640 is too narrow and takes the checks below
    // the continue.
    for (const Case c : {Case{853.3f, true}, Case{1120.0f, true}, Case{640.0f, false}}) {
        bar->FitToWidth(c.width);
        const Transform* t = bar->transform();
        if (c.full) {
            EXPECT_EQ(t->localPosition(), glm::vec3(0.0f)) << c.width;
            EXPECT_EQ(t->localScale(), glm::vec3(1.0f)) << c.width;
            continue;
        }
        // Every panel inside the screen and clear of the title at the left; the row keeps its height.
        for (const char* name : {"StrengthPanel", "CoinPanel", "JewelPanel"}) {
            const glm::vec3 p = bar->gameObject()->FindDeep(name)->transform()->position();
            // Half a panel's width, scaled along with the bar. At width 640 a panel must fit
            // between -60, which is -320 plus 260 kept for the title, and 320.
            const float half = 75.0f * t->localScale().x;
            EXPECT_LE(p.x + half, c.width / 2.0f) << name;
            EXPECT_GE(p.x - half, -c.width / 2.0f + 260.0f) << name;
            EXPECT_NEAR(p.y, 212.0f, 0.01f) << name;
        }
    }
}

TEST(PropertyDisplayLayer, TheTouchLayerOfEachTouchLayerIsItsOwnAndTheOthersKeepTheBarsLayer) {
    struct Case {
        EventLayer touch;
        std::optional<int> layer;
    };
    // An empty layer means that the touch layer has none of its own to give, so the bar stays on
    // the one it has.
    const Case cases[] = {
        {EventLayer::UI, 5},           {EventLayer::FirstDialog, 11},  {EventLayer::SecondDialog, 12},
        {EventLayer::ThirdDialog, 13}, {EventLayer::FourthDialog, 14}, {EventLayer::Guide, std::nullopt},
        {EventLayer::Nothing, std::nullopt}, {EventLayer::EveryThing, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PropertyDisplayControllor::LayerForTouch(c.touch), c.layer) << static_cast<int>(c.touch);
}

// The menu scene as a player has it: the bar follows the screens that take it along, and answers taps
// over them; over a screen that does not, the bar stays behind it.
TEST(PropertyDisplayLayer, TheBarAnswersOverTheScreensThatTakeItAlong) {
    using T = UISceneModuleType;
    test::TempDir dir;
    DataFolder::Set(dir.path());
    // Order matters: the folder is switched first, then the preferences are reloaded and the save
    // instance dropped, so that both start from the empty folder.
    PlayerPrefs::Reload();
    PlayerData::ResetInstance();
    GlobalConst::ResetForTests();
    RegisterComponentTypes();
    Templates::Clear();
    Templates::LoadAll();
    test::ScopedRecordingHost host;
    {
        // The inner block destroys the engine and its scene before the shared state is reset at
        // the end of the test.
        Engine engine;
        Scenes::RegisterAll(engine);
        // Marked as already signed in today, so that the hub is the front screen once loading
        // ends.
        PlayerData::Instance().SetSignInTimes(1);
        PlayerData::Instance().SetLastSignInDate(GameClock::FormatDateTime(GameClock::NowTicks()));
        GlobalConst::IsSignIn = true;
        // Past the tutorial: its steps would stand over the hub.
        UIGuideControllor::SkipAll();
        ASSERT_TRUE(engine.LoadSceneNow(Scenes::kMenu));
        // Long enough for the loading page to run its bar and hand over to the menu.
        engine.RunFrames(100);
        UIManager* ui = UIManager::Instance;
        PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance;
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(ui->curBoxType, T::MainInterface);
        ASSERT_FALSE(UiEventCamera::all().empty());
        GameObject* shopButton = bar->gameObject()->FindDeep("ShopButton");
        ASSERT_NE(shopButton, nullptr);
        // The button's place is worked out again at each tap, because the bar moves between
        // layers. Press and release go into separate frames so that the input sees both.
        auto tapShop = [&] {
            const Camera* cam = UiEventCamera::all().front()->camera();
            const glm::vec3 at = cam->WorldToScreenPoint(shopButton->transform()->position());
            engine.input().InjectPointer(1, PointerPhase::Down, glm::vec2(at));
            engine.RunFrames(1);
            engine.input().InjectPointer(1, PointerPhase::Up, glm::vec2(at));
            engine.RunFrames(1);
        };
        auto settle = [&] { engine.RunFrames(40); };
        // Looks up the front screen when called, so two calls in a row close first the shop and
        // then the screen beneath it.
        auto hideFront = [&] {
            ui->Module(ui->curBoxType)->Hide();
            settle();
        };
        EXPECT_EQ(bar->gameObject()->layer, 5);

        // Over the character screen the bar moves up with it, every part of it, and its shop button
        // opens the shop; closing the shop and the screen takes it back down.
        ui->ShowModule(T::CharacterDetail);
        settle();
        EXPECT_EQ(bar->gameObject()->layer, 12);
        EXPECT_EQ(shopButton->layer, 12);
        // In front of the screen's dimmed backdrop, which lies between the bar's panels and numbers.
        EXPECT_LT(bar->transform()->localPosition().z, -0.2f);
        tapShop();
        EXPECT_EQ(ui->curBoxType, T::Shop);
        settle();
        // Opening the shop over the character screen leaves the bar on the layer it already had.
        EXPECT_EQ(bar->gameObject()->layer, 12);
        hideFront();
        EXPECT_EQ(ui->curBoxType, T::CharacterDetail);
        EXPECT_EQ(bar->gameObject()->layer, 12);
        hideFront();
        EXPECT_EQ(ui->curBoxType, T::MainInterface);
        EXPECT_EQ(bar->gameObject()->layer, 5);
        // Layer and depth both have to return, or the bar would stay in front of later screens.
        EXPECT_EQ(bar->transform()->localPosition().z, 0.0f);

        // The weapon screen does the same.
        ui->ShowModule(T::WeaponDetail);
        settle();
        EXPECT_EQ(bar->gameObject()->layer, 12);
        hideFront();
        EXPECT_EQ(bar->gameObject()->layer, 5);

        // The achievements do not take the bar along: it stays on the hub's layer and a tap on it
        // does not reach it.
        ui->ShowModule(T::Achievement);
        settle();
        EXPECT_EQ(bar->gameObject()->layer, 5);
        // The same tap that opened the shop before; the front screen staying the same shows that
        // it did not get through.
        tapShop();
        EXPECT_EQ(ui->curBoxType, T::Achievement);
    }
    GlobalConst::ResetForTests();
    PlayerData::ResetInstance();
}

}  // namespace
}  // namespace hl
