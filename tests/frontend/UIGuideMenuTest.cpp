// The tutorial's steps in the menus, in a whole menu scene: which step the hub shows for the challenge
// level and the day's sign-in, the chains each step leads through when its copy is pressed, a done step
// never coming back, the currency bar under the weapon steps and a step whose button is gone.
#include "app/ComponentTypes.h"
#include "app/Scenes.h"
#include "frontend/GlobalConst.h"
#include "frontend/GuideStepCatalogue.h"
#include "frontend/LoadingPage.h"
#include "frontend/MainInterfaceControllor.h"
#include "frontend/PropertyDisplayControllor.h"
#include "frontend/SignInControllor.h"
#include "frontend/SignInRewardControllor.h"
#include "frontend/UIGuideControllor.h"
#include "frontend/UIManager.h"
#include "frontend/WeaponDetailControl.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/UiLabel.h"
#include "progress/GameClock.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <algorithm>
#include <vector>

namespace hl {
namespace {

using G = UIGuideType;
using T = UISceneModuleType;
using Steps = std::vector<G>;

class UIGuideMenuTest : public ::testing::Test {
  protected:
    // A player at `challenge` arriving at the hub; `signedToday`: today's sign-in is already claimed.
    // `fresh` false keeps the save of the scene before (a second visit).
    void Open(int challenge, bool signedToday, const std::function<void(PlayerData&)>& setUp = {},
              bool fresh = true) {
        engine_.reset();
        DropLoadingPage();
        if (fresh) {
            PlayerData::ResetInstance();
            dir_.emplace();
            DataFolder::Set(dir_->path());
            PlayerPrefs::Reload();
            PlayerData::ResetInstance();
        }
        GlobalConst::ResetForTests();
        RegisterComponentTypes();
        Templates::Clear();
        Templates::LoadAll();
        engine_.emplace();
        Scenes::RegisterAll(*engine_);
        PlayerData& save = PlayerData::Instance();
        if (fresh) {
            save.SetCurrentChallengeLevel(challenge);
            save.SetItemNum(PlayerData::ItemType::Coin, 50000);
            save.SetItemNum(PlayerData::ItemType::Jewel, 500);
            if (signedToday) {
                save.SetSignInTimes(1);
                save.SetLastSignInDate(GameClock::FormatDateTime(GameClock::NowTicks()));
            }
            if (setUp) setUp(save);
        }
        ASSERT_TRUE(engine_->LoadSceneNow(Scenes::kMenu));
        engine_->RunFrames(100);
        ui_ = UIManager::Instance;
        ASSERT_NE(ui_, nullptr);
        ASSERT_NE(UIGuideControllor::Instance, nullptr);
    }
    void TearDown() override {
        engine_.reset();
        DropLoadingPage();
        GlobalConst::ResetForTests();
        PlayerData::ResetInstance();
    }
    static void DropLoadingPage() {
        // A loading page made by a scene change outlives the scene.
        if (LoadingPage::Instance) GameObject::DestroyImmediate(LoadingPage::Instance->gameObject());
        LoadingPage::Instance = nullptr;
    }
    // The step on the overlay, Null when none is.
    static G Up() {
        const UIGuideControllor* guide = UIGuideControllor::Instance;
        return guide && guide->IsShowing() ? guide->GetGuideType() : G::Null;
    }
    // Claims the day's sign-in as a player does: the claim, then the reward box.
    void SignIn() {
        ASSERT_EQ(ui_->curBoxType, T::SignIn);
        SignInControllor::Instance->SignInOnClick();
        engine_->RunFrames(5);
        ASSERT_NE(SignInRewardControllor::Instance, nullptr);
        SignInRewardControllor::Instance->GetOnClick();
        engine_->RunFrames(5);
    }
    // Presses the copy of every step that comes, recording each; stops when no step is up or a run is
    // being started.
    Steps Follow(int most = 8) {
        Steps seen;
        for (G up = Up(); most-- > 0 && up != G::Null; up = Up()) {
            seen.push_back(up);
            UIGuideControllor::Instance->GuideButtonOnClick();
            if (up == G::LevelInfoGuide) break;
            engine_->RunFrames(20);
        }
        return seen;
    }
    static void OnlyOpen(PlayerData& save, const Steps& open) {
        for (size_t i = 1; i < kUIGuideTypeNames.size(); ++i) {
            const auto type = static_cast<G>(i);
            if (std::find(open.begin(), open.end(), type) == open.end()) save.SetUIGuideToFalse(type);
        }
    }

    std::optional<test::TempDir> dir_;
    test::ScopedRecordingHost host_;
    std::optional<Engine> engine_;
    UIManager* ui_ = nullptr;
};

int Count(const std::vector<int>& ids, int id) { return static_cast<int>(std::count(ids.begin(), ids.end(), id)); }

std::string Names(const Steps& steps) {
    std::string out;
    for (G s : steps) out += UIGuideTypeName(s) + " ";
    return out;
}

TEST_F(UIGuideMenuTest, TheHubShowsTheStepOfItsChallengeLevelOnceTheDaysSignInIsDealtWith) {
    struct Case {
        int challenge;
        bool signedToday;
        std::optional<Steps> open;  // the steps still open; every one when empty
        G onArrival;                // the step over the hub (or over the sign-in dialog) on arrival
        G afterSignIn;              // the step once the sign-in is claimed, when it was pending
    };
    const Case cases[] = {
        {1, false, {}, G::MainInterfaceStartGameGuide, G::Null},  // level 1 has no sign-in dialog
        {1, true, {}, G::MainInterfaceStartGameGuide, G::Null},
        {2, true, {}, G::MainInterfaceWeaponGuide, G::Null},
        {2, false, {}, G::Null, G::MainInterfaceWeaponGuide},  // waits for the sign-in
        {2, true, Steps{G::WeaponDetailUpgradeGuide}, G::MainInterfaceWeaponGuide, G::Null},
        {2, true, Steps{G::LeftRoleGuide}, G::Null, G::Null},  // both weapon steps done
        {3, true, {}, G::LeftRoleGuide, G::Null},
        {3, false, {}, G::Null, G::LeftRoleGuide},
        {3, true, Steps{G::WeaponDetailBuyGuide}, G::Null, G::Null},  // the role step done
        {4, true, {}, G::Null, G::Null},
        {5, false, {}, G::Null, G::Null},
    };
    for (const Case& c : cases) {
        const std::string what = "challenge " + std::to_string(c.challenge) + (c.signedToday ? " signed" : "");
        Open(c.challenge, c.signedToday, [&](PlayerData& save) {
            if (c.open) OnlyOpen(save, *c.open);
        });
        EXPECT_EQ(UIGuideTypeName(Up()), UIGuideTypeName(c.onArrival)) << what;
        if (Up() != G::Null) {
            // The weapon step has its tip; the others show none, not an empty bubble.
            const UIGuideControllor* guide = UIGuideControllor::Instance;
            ASSERT_NE(guide->BubbleContentTran, nullptr);
            const bool tip = Up() == G::MainInterfaceWeaponGuide;
            EXPECT_EQ(guide->BubbleContentTran->activeSelf(), tip) << what;
            if (tip) {
                EXPECT_EQ(guide->TipText->text, UIGuideControllor::newWeaponTip1);
            }
        }
        const bool signInDue = !c.signedToday && c.challenge > 1;
        if (signInDue) {
            ASSERT_NO_FATAL_FAILURE(SignIn()) << what;
            EXPECT_EQ(UIGuideTypeName(Up()), UIGuideTypeName(c.afterSignIn)) << what;
        }
        // The step stands over the hub; without one the hub is in front.
        EXPECT_EQ(ui_->curBoxType, Up() == G::Null ? T::MainInterface : T::UIGuide) << what;
    }
}

TEST_F(UIGuideMenuTest, EachChainLeadsThroughItsStepsAndADoneStepNeverShowsAgain) {
    struct Case {
        const char* name;
        int challenge;
        std::optional<Steps> open;
        Steps chain;       // the steps shown, pressing each copy as it comes
        std::optional<T> frontAfter;  // the screen in front once the chain is through; none: a run starts
        Steps stillOpen;   // the chain's steps the save keeps open
        Steps nextVisit;   // the steps of the hub's next visit
    };
    const Case cases[] = {
        // The campaign map opens on the level to play.
        {"first level", 1, {}, {G::MainInterfaceStartGameGuide}, T::LevelInfo,
         {G::MainInterfaceStartGameGuide}, {G::MainInterfaceStartGameGuide}},
        {"weapons", 2, {},
         {G::MainInterfaceWeaponGuide, G::WeaponDetailSelectGuide, G::WeaponDetailBuyGuide,
          G::WeaponDetailUpgradeGuide},
         T::WeaponDetail, {G::MainInterfaceWeaponGuide, G::WeaponDetailSelectGuide}, {}},
        // The buy step done already: the card shows the owned weapon and leads straight to the upgrade.
        {"weapon upgrade only", 2, Steps{G::MainInterfaceWeaponGuide, G::WeaponDetailSelectGuide,
                                         G::WeaponDetailUpgradeGuide},
         {G::MainInterfaceWeaponGuide, G::WeaponDetailSelectGuide, G::WeaponDetailUpgradeGuide},
         T::WeaponDetail, {G::MainInterfaceWeaponGuide, G::WeaponDetailSelectGuide}, {}},
        {"another hero", 3, {}, {G::LeftRoleGuide, G::MainInterfaceStartGameGuide, G::LevelInfoGuide},
         std::nullopt, {G::MainInterfaceStartGameGuide}, {}},
    };
    for (const Case& c : cases) {
        Open(c.challenge, true, [&](PlayerData& save) {
            if (c.open) OnlyOpen(save, *c.open);
            // The upgrade-only chain: the weapon the buy step unlocks is owned.
            if (c.open && std::find(c.open->begin(), c.open->end(), G::WeaponDetailBuyGuide) == c.open->end())
                save.UpdateWeaponState(201);
        });
        PlayerData& save = PlayerData::Instance();
        const int stamina = save.GetItemNum(PlayerData::ItemType::Strength);
        const Steps chain = Follow();
        EXPECT_EQ(Names(chain), Names(c.chain)) << c.name;
        EXPECT_EQ(Up(), G::Null) << c.name;
        if (!c.frontAfter) {
            // The level starts: its stamina is paid and the level to play is the challenge level.
            EXPECT_EQ(save.GetItemNum(PlayerData::ItemType::Strength), stamina - 1) << c.name;
            EXPECT_EQ(save.GetSelectedLevel(), c.challenge) << c.name;
        } else {
            EXPECT_EQ(UIGuideTypeName(G::Null), UIGuideTypeName(Up())) << c.name;
            EXPECT_EQ(ui_->curBoxType, *c.frontAfter) << c.name;
        }
        for (G s : c.chain) {
            const bool keptOpen = std::find(c.stillOpen.begin(), c.stillOpen.end(), s) != c.stillOpen.end();
            EXPECT_EQ(save.GetUIGuideState(s), keptOpen) << c.name << ": " << UIGuideTypeName(s);
        }
        if (c.challenge == 2) {
            // What the weapon steps taught was done for real: weapon 200 unlocked, then one level up.
            const std::vector<int> weapons = save.GetWeaponState();
            EXPECT_EQ(Count(weapons, 202), 1) << c.name;
            EXPECT_EQ(Count(weapons, 201) + Count(weapons, 200), 0) << c.name;
        }
        if (c.challenge == 3) {
            // Both the role step and the level step count as done at challenge level 3.
            EXPECT_FALSE(save.GetUIGuideState(G::LeftRoleGuide));
            int events = 0;
            for (const auto& call : host_->calls)
                if (call.method == "SendEvent" && call.args.size() == 2 && call.args[0] == "Guide" &&
                    call.args[1] == "UIGuide-LevelInfoGuide max_level3")
                    ++events;
            EXPECT_EQ(events, 1) << "the analytics name the step and the challenge level";
        }

        // The next visit: a done step never comes back.
        Open(c.challenge, true, {}, false);
        EXPECT_EQ(Names(Follow(1)), Names(c.nextVisit)) << c.name << ", next visit";
    }
}

TEST_F(UIGuideMenuTest, UnderTheWeaponStepsTheCurrencyBarIsOnTheWeaponScreensLayer) {
    Open(2, true);
    ASSERT_EQ(Up(), G::MainInterfaceWeaponGuide);
    PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->gameObject()->layer, 5);  // the hub's
    UIGuideControllor::Instance->GuideButtonOnClick();
    engine_->RunFrames(20);
    ASSERT_EQ(Up(), G::WeaponDetailSelectGuide);
    const int screenLayer = WeaponDetailControl::Instance->gameObject()->layer;
    EXPECT_NE(screenLayer, 5);
    EXPECT_EQ(bar->gameObject()->layer, screenLayer);
    // Dimmed with the screen under the step; in front of the screen's backdrop once the steps are through.
    EXPECT_EQ(bar->transform()->localPosition().z, 0.0f);
    EXPECT_EQ(Names(Follow()), Names({G::WeaponDetailSelectGuide, G::WeaponDetailBuyGuide, G::WeaponDetailUpgradeGuide}));
    EXPECT_EQ(bar->gameObject()->layer, screenLayer);
    EXPECT_LT(bar->transform()->localPosition().z, -0.2f);
    WeaponDetailControl::Instance->BackOnClick();
    engine_->RunFrames(40);
    EXPECT_EQ(ui_->curBoxType, T::MainInterface);
    EXPECT_EQ(bar->gameObject()->layer, 5);
}

TEST_F(UIGuideMenuTest, EveryMenuStepFindsTheButtonItCopiesOnItsScreen) {
    Open(4, true);
    ASSERT_TRUE(ui_->creationDone());
    int checked = 0;
    for (size_t i = 1; i < kUIGuideTypeNames.size(); ++i) {
        const auto type = static_cast<G>(i);
        const GuideStepFacts* facts = GuideStepCatalogue::Of(type);
        ASSERT_NE(facts, nullptr) << kUIGuideTypeNames[i];
        if (facts->inRun || !ui_->Module(facts->module)) continue;  // the game scene's steps
        EXPECT_NE(GuideStepCatalogue::RealButton(type), nullptr) << kUIGuideTypeNames[i];
        ++checked;
    }
    EXPECT_EQ(checked, 9);  // the hub's, the level information's, the character and weapon screens'
}

TEST_F(UIGuideMenuTest, AStepWhoseButtonIsGoneIsLoggedMarkedDoneAndLeavesTheHubFree) {
    Open(4, true);
    ASSERT_EQ(Up(), G::Null);
    // A hub whose weapon button is missing, at the level of the weapon steps.
    GameObject* button = MainInterfaceControllor::Instance->gameObject()->FindDeep("WeaponButton");
    ASSERT_NE(button, nullptr);
    button->name = "SomethingElse";
    PlayerData::Instance().SetCurrentChallengeLevel(2);
    Log::Capture log;
    MainInterfaceControllor::Instance->Show();
    engine_->RunFrames(5);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "MainInterfaceWeaponGuide"));
    EXPECT_EQ(Up(), G::Null);
    EXPECT_EQ(ui_->curBoxType, T::MainInterface);
    EXPECT_FALSE(PlayerData::Instance().GetUIGuideState(G::MainInterfaceWeaponGuide));
}

}  // namespace
}  // namespace hl
