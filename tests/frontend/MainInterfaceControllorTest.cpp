// The main hub built from its shipped template on the shipped tables, with a menu module manager and a
// few recording screens standing in for the screens it opens.
#include "frontend/MainInterfaceControllor.h"

#include "app/ComponentTypes.h"
#include "app/Scenes.h"
#include "data/IDTool.h"
#include "data/ModelData.h"
#include "frontend/EventLayerController.h"
#include "frontend/GlobalConst.h"
#include "frontend/HubTemplateValidator.h"
#include "frontend/LoadingPage.h"
#include "frontend/PropertyDisplayControllor.h"
#include "frontend/UIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/UiCanvas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Templates.h"
#include "platform/host/HostButtonVisibility.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/PagePoint.h"
#include "platform/ui/UiEventCamera.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/GameClock.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hl {
namespace {

using T = UISceneModuleType;

// Stand-ins for the screens the hub opens: they only become the front screen.
std::string StandInTemplates(const std::vector<std::string>& names) {
    std::string json = "{";
    bool first = true;
    for (size_t i = 0; i < names.size(); ++i) {
        if (Templates::Has(names[i])) continue;  // the real screen is there
        // The comma follows what has been written and not the loop index, because skipped names
        // write nothing; if all are skipped the result is {}.
        if (!first) json += ",";
        first = false;
        json += "\"" + names[i] + "\": {\"name\": \"" + names[i] +
                "\", \"components\": [{\"type\": \"UIBoxBase\"}, {\"type\": \"UIBoxTween\", \"TweenEnabled\": false}]}";
    }
    return json + "}";
}

// Builds the manager and the hub by hand instead of loading a menu scene. The objects made in
// Build belong to the fixture, which destroys them in TearDown before it resets the save and the
// tables they work with. A test puts its save data in place before it calls Build, or changes it
// afterwards and watches the hub follow.
class MainInterfaceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        ModelData::ResetInstance();
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = false;
        HostButtonVisibility::Clear();
        // Forced so that the result does not depend on the machine running the test.
        QualitySetting::Force(DeviceQualityLevel::Low);
        RegisterComponentTypes();
        Templates::Clear();
        Templates::LoadAll();
        // The unlock dialog, the level map and one online side screen exist; settings and the
        // character screen do not (unless a case adds them).
        ASSERT_TRUE(Templates::AddFromText("Templates/HubStandIns.json",
                                           StandInTemplates({"LevelSelect", "ZorvanZhaohuan", "Activity"})));
    }
    void TearDown() override {
        // Null when a test ended before Build, so both are checked.
        if (root_) GameObject::DestroyImmediate(root_);
        if (camera_) GameObject::DestroyImmediate(camera_);
        HostButtonVisibility::Clear();
        GlobalConst::ResetForTests();
        QualitySetting::Reset();
        PlayerData::ResetInstance();
        ModelData::ResetInstance();
    }
    // The manager and its modules, and the hub shown as on arrival in the menus.
    // `more`: further screens to build beside the hub's own, each with its canvas.
    void Build(std::initializer_list<std::pair<const char*, const char*>> more = {}) {
        camera_ = GameObject::Create("UICamera");
        camera_->AddComponent<UiEventCamera>();
        camera_->AddComponent<EventLayerController>();
        root_ = GameObject::Create("UIRoot");
        ui_ = root_->AddComponent<UIManager>();
        // Pairs of a module's template and the canvas it goes under. The assignment replaces the
        // manager's list, and has to happen before CreateAllNow builds from it.
        ui_->createOrder = {{"MainInterface", "UICanvas"}, {"LevelSelect", "UICanvas"},
                            {"ZorvanZhaohuan", "SecondCanvas"}, {"LockTip", "SecondCanvas"},
                            {"Activity", "FirstCanvas"}};
        for (const auto& [module, canvas] : more) ui_->createOrder.push_back({module, canvas});
        engine_.RunFrames(1);
        ui_->CreateAllNow();
        hub_ = MainInterfaceControllor::Instance;
        ASSERT_NE(hub_, nullptr);
        ui_->ShowModule(T::MainInterface);
    }
    // Looks at the object's own flag, not at its parents'. A missing object fails the test and
    // counts as not shown.
    bool Shown(const char* object) const {
        GameObject* go = hub_->gameObject()->FindDeep(object);
        EXPECT_NE(go, nullptr) << object;
        return go && go->activeSelf();
    }
    // The badge is the label's parent: that object is switched on and off, so the label's own flag
    // would say nothing.
    static bool BadgeShown(UiLabel* label) { return label->gameObject()->transform()->parent()->gameObject()->activeSelf(); }

    test::TempDir dir_;
    test::ScopedRecordingHost host_;
    Engine engine_;
    GameObject* root_ = nullptr;
    GameObject* camera_ = nullptr;
    UIManager* ui_ = nullptr;
    MainInterfaceControllor* hub_ = nullptr;
};

TEST_F(MainInterfaceTest, TheCarouselTurnsByArrowsAndSwipesWrapsAtBothEndsAndMovesThePageMarker) {
    Build();
    ASSERT_EQ(hub_->modelCount, 5);
    // The new player owns hero 101; the others stand as base ids ending in 00, which mean not
    // owned.
    EXPECT_EQ(hub_->modelAllStateIds, (std::vector<int>{101, 200, 300, 400, 500}));
    EXPECT_EQ(hub_->pagePoint->pageNum(), 5);
    struct Step {
        const char* what;
        float swipe;  // 0: an arrow; otherwise the pointer's travel in pixels
        bool right;
        int index;
    };
    const Step steps[] = {
        {"left arrow from the first wraps to the last", 0, false, 4},
        {"right arrow from the last wraps to the first", 0, true, 0},
        {"right arrow", 0, true, 1},
        {"a swipe of exactly 30 pixels does not turn", 30, false, 1},
        {"a swipe of -30 pixels does not turn", -30, false, 1},
        {"a swipe to the right shows the hero on the left", 31, false, 0},
        {"a swipe to the left shows the next hero", -31, false, 1},
    };
    for (const Step& s : steps) {
        if (s.swipe == 0.0f) {
            if (s.right) hub_->TurnToRight();
            else hub_->TurnToLeft();
        } else {
            hub_->SlideOnDown({400.0f, 300.0f});
            // The 10 pixels in y are drift that must not matter; the horizontal travel has to
            // exceed 30, so 30 stays and 31 turns.
            hub_->SlideOnUp({400.0f + s.swipe, 310.0f});
        }
        EXPECT_EQ(hub_->modelIndex, s.index) << s.what;
        EXPECT_EQ(hub_->pagePoint->pageIndex(), s.index) << s.what;
        // A hero not owned is shown at level 1, so 200 gives 201, while an owned id such as 101 is
        // shown as it is.
        EXPECT_EQ(hub_->showModelId, hub_->modelAllStateIds[s.index] % 100 ? hub_->modelAllStateIds[s.index]
                                                                           : hub_->modelAllStateIds[s.index] + 1)
            << s.what;
    }
}

TEST_F(MainInterfaceTest, TheEndlessButtonOpensTheLockTipBelowLevelSevenAndStartsAFreeRunFromIt) {
    PlayerData& save = PlayerData::Instance();
    // One below the limit of 7, and no stamina: the endless button is to open a dialog now and
    // later start a run at no cost.
    save.SetCurrentChallengeLevel(6);
    save.SetSelectedLevel(6);
    save.SetItemNum(PlayerData::ItemType::Strength, 0);
    Build();
    EXPECT_TRUE(Shown("EndlessLock"));
    hub_->ClassicGameOnClick();
    EXPECT_EQ(ui_->curBoxType, T::LockTip);
    EXPECT_EQ(save.GetGameMode(), "Level");
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
    ui_->HideModule(T::LockTip);

    save.SetCurrentChallengeLevel(7);
    // Has the hub read the new challenge level; at 7 the lock goes.
    hub_->SetButtonData();
    EXPECT_FALSE(Shown("EndlessLock"));
    hub_->TurnToRight();
    hub_->TurnToLeft();  // back on the owned hero
    hub_->ClassicGameOnClick();
    EXPECT_EQ(GlobalConst::SceneName, SceneType::GameScene);
    ASSERT_NE(LoadingPage::Instance, nullptr);
    EXPECT_TRUE(LoadingPage::Instance->gameObject()->activeSelf());
    EXPECT_FALSE(GlobalConst::IsReady);
    // Written and saved before the scene goes: a new process reads the endless run with this hero.
    PlayerData::ResetInstance();
    PlayerData& reread = PlayerData::Instance();
    EXPECT_EQ(reread.GetGameMode(), "WuJin");
    // 10000 is the level stored for an endless run, outside the map's 30 levels.
    EXPECT_EQ(reread.GetSelectedLevel(), 10000);
    EXPECT_EQ(reread.GetSelectedModel(), 101);
    EXPECT_EQ(reread.GetItemNum(PlayerData::ItemType::Strength), 0);  // endless runs cost no stamina
    bool reported = false;
    for (const auto& c : host_->calls)
        for (const auto& a : c.args) reported = reported || a == "WuJin_Start";
    EXPECT_TRUE(reported);
}

TEST_F(MainInterfaceTest, AHeroNotOwnedSendsBothRunButtonsToTheUnlockDialog) {
    PlayerData& save = PlayerData::Instance();
    // Past the limit of 7, so the missing hero is the one thing that stops the endless button.
    save.SetCurrentChallengeLevel(9);
    Build();
    hub_->TurnToRight();
    ASSERT_EQ(hub_->modelAllStateIds[hub_->modelIndex], 200);
    EXPECT_NE(hub_->heroNameText->text.find("未解锁"), std::string::npos);
    EXPECT_TRUE(Shown("HeroLock"));
    EXPECT_EQ(hub_->heroImage->sprite.name(), ModelData::Instance().GetPlayerIcon(201));
    for (bool endless : {false, true}) {
        if (endless) hub_->ClassicGameOnClick();
        else hub_->LevelGameOnClick();
        EXPECT_EQ(ui_->curBoxType, T::ZorvanZhaohuan) << (endless ? "endless" : "campaign");
        // Hidden again between the presses, so that the second button has to open the dialog
        // itself.
        ui_->HideModule(T::ZorvanZhaohuan);
    }
    // Both presses were refused, so neither the mode nor the selected hero may have been written.
    EXPECT_EQ(save.GetGameMode(), "Level");
    EXPECT_EQ(save.GetSelectedModel(), 101);
    EXPECT_EQ(GlobalConst::SceneName, SceneType::UIScene);
    // The owned hero goes to the level map.
    hub_->TurnToLeft();
    hub_->LevelGameOnClick();
    EXPECT_EQ(ui_->curBoxType, T::LevelSelect);
}

TEST_F(MainInterfaceTest, ButtonsShowOnlyForScreensThatExistAndOnlineOnesOnlyWhenTheHostShowsThem) {
    Build();
    struct Case {
        const char* button;
        bool shown;
    };
    // No template: hidden (the settings, the shop, the achievements, the daily missions, the hero and
    // weapon screens are in the game). The run buttons are always there.
    // The host has not shown the activity screen.
    for (const Case c : {Case{"SettingButton", true}, Case{"ShopButton", true}, Case{"AchieveButton", true},
                         Case{"MissionButton", true}, Case{"WeaponButton", true}, Case{"MaxLevelButton", true},
                         Case{"ZaohuanButton", false}, Case{"ActivityButton", false}, Case{"TurnplateButton", false},
                         Case{"LevelGameButton", true}, Case{"ClassicGameButton", true}})
        EXPECT_EQ(Shown(c.button), c.shown) << c.button;

    // A screen that arrives later shows its button; the host shows its online screen.
    ASSERT_TRUE(
        Templates::AddFromText("Templates/HubLater.json", StandInTemplates({"CharacterDetail"})));
    HostButtonVisibility::Set("Activity", true);
    hub_->ApplyButtonVisibility();
    EXPECT_TRUE(Shown("AchieveButton"));
    EXPECT_TRUE(Shown("ActivityButton"));
    EXPECT_FALSE(Shown("TurnplateButton"));  // shown by the host, but this build has no such screen
    // One hero button: details for an owned hero, unlock for one not owned.
    EXPECT_TRUE(Shown("MaxLevelButton"));
    EXPECT_FALSE(Shown("ZaohuanButton"));
    // Moves from the owned hero 101 to the unowned 200, which swaps the two buttons.
    hub_->TurnToRight();
    EXPECT_FALSE(Shown("MaxLevelButton"));
    EXPECT_TRUE(Shown("ZaohuanButton"));
    // The shown buttons of a row close up against its right end.
    GameObject* setting = hub_->gameObject()->FindDeep("SettingButton");
    GameObject* hero = hub_->gameObject()->FindDeep("ZaohuanButton");
    // Hero, weapons, daily missions, achievements, shop, settings.
    EXPECT_FLOAT_EQ(setting->transform()->localPosition().x, hub_->rowRight);
    // Six buttons are shown, the settings at the right end, so the hero button stands five steps
    // to its left. The activity button is alone in its row and takes the right end of that.
    EXPECT_FLOAT_EQ(hero->transform()->localPosition().x, hub_->rowRight - 5 * hub_->rowStep);
    EXPECT_FLOAT_EQ(hub_->gameObject()->FindDeep("ActivityButton")->transform()->localPosition().x, hub_->rowRight);
}

TEST_F(MainInterfaceTest, BarsShowTheShownLevelAgainstTheTopLevelAndAreFullThere) {
    struct Ratio {
        float c, m, expected;
    };
    // A value above its top is held at 1, as 5 of 4 shows, and a top of 0 counts as full instead
    // of being divided by.
    for (const Ratio r : {Ratio{100, 320, 100.0f / 320.0f}, Ratio{6.5f, 7.5f, 6.5f / 7.5f}, Ratio{320, 320, 1},
                          Ratio{5, 4, 1}, Ratio{0, 0, 1}})
        EXPECT_NEAR(MainInterfaceControllor::BarRatio(r.c, r.m), r.expected, 1e-5f) << r.c << " of " << r.m;

    PlayerData::Instance().SetModelState({120, 220});
    Build();
    // The turn at the end of the loop leaves the carousel on the third hero, not owned and so
    // shown at level 1, which the checks after the loop rely on.
    for (int index : {0, 1}) {
        EXPECT_EQ(hub_->modelAllStateIds[index] % 100, 20);
        EXPECT_EQ(hub_->maxModelId, hub_->modelAllStateIds[index]);
        EXPECT_FLOAT_EQ(hub_->hpProgress->fillAmount, 1.0f);
        EXPECT_FLOAT_EQ(hub_->speedProgress->fillAmount, 1.0f);
        EXPECT_FLOAT_EQ(hub_->shieldProgress->fillAmount, 1.0f);
        hub_->TurnToRight();
    }
    // A level-1 hero's bars: its own values against its top level's.
    const ModelData& table = ModelData::Instance();
    const int top = IDTool::GetMaxModelId(hub_->modelType, hub_->maxLevel);
    ASSERT_EQ(hub_->showModelId % 100, 1);
    EXPECT_FLOAT_EQ(hub_->hpProgress->fillAmount, table.GetHP(hub_->showModelId) / table.GetHP(top));
    EXPECT_LT(hub_->hpProgress->fillAmount, 1.0f);
}

TEST_F(MainInterfaceTest, BadgesCountsWeaponAndUpgradesFollowTheSaveData) {
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(PlayerData::ItemType::Coin, 0);
    save.SetItemNum(PlayerData::ItemType::Jewel, 0);
    save.SetEquipWeaponState({101, 301});
    Build();
    // Of the two equipped weapons, the second is the one shown; with 101 alone, the pistol appears
    // further down.
    EXPECT_EQ(hub_->weaponNameText->text, "霰弹枪");
    EXPECT_EQ(hub_->selectWeaponImage->sprite.name(), "weapon_scatter_icon");
    // With neither coins nor jewels no upgrade can be paid for, so the badge is off.
    EXPECT_FALSE(BadgeShown(hub_->UpgradeCountText));
    EXPECT_FALSE(BadgeShown(hub_->AchievementCountText));
    hub_->SetAchievementCount(3);
    EXPECT_TRUE(BadgeShown(hub_->AchievementCountText));
    EXPECT_EQ(hub_->AchievementCountText->text, "3");
    hub_->SetAchievementCount(0);
    EXPECT_FALSE(BadgeShown(hub_->AchievementCountText));

    // No hub method is called here: the hub has to pick up the change of weapon from the save. The
    // same goes for the model upgrade below.
    save.SetEquipWeaponState({101});
    EXPECT_EQ(hub_->weaponNameText->text, "手枪");
    save.SetItemNum(PlayerData::ItemType::Coin, 100000);
    // Coins are different: nothing in this fixture passes their change on, so the count is asked
    // for. The next test adds the property bar that does it.
    hub_->SetUpgradeCount();
    EXPECT_TRUE(BadgeShown(hub_->UpgradeCountText));
    save.UpdateModelState(102);
    EXPECT_EQ(hub_->modelAllStateIds[0], 102);
    EXPECT_NE(hub_->heroNameText->text.find("2级"), std::string::npos);
}

TEST_F(MainInterfaceTest, ACoinChangeBehindAnotherScreenRefreshesTheUpgradeBadge) {
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(PlayerData::ItemType::Coin, 0);
    Build();
    // The bar is made outside UIRoot, so TearDown would miss it and the test destroys it itself.
    GameObject* barObject = Templates::Instantiate("PropertyDisplay");
    ASSERT_NE(barObject, nullptr);
    auto* bar = barObject->GetComponent<PropertyDisplayControllor>();
    ASSERT_NE(bar, nullptr);
    bar->Init();
    barObject->SetActive(true);  // subscribes to the coin and jewel changes
    ui_->ShowModule(T::LockTip);  // another screen in front, as the shop would be
    ASSERT_FALSE(BadgeShown(hub_->UpgradeCountText));
    save.SetItemNum(PlayerData::ItemType::Coin, 100000);  // a reward or a purchase
    EXPECT_TRUE(BadgeShown(hub_->UpgradeCountText));
    save.SetItemNum(PlayerData::ItemType::Coin, 0);  // spent
    EXPECT_FALSE(BadgeShown(hub_->UpgradeCountText));
    GameObject::DestroyImmediate(barObject);
}

// The x extent, in the hub parent's space, of everything the hub draws or answers presses with.
struct HubExtent {
    // Starts inside out, so the first x added sets both ends; with nothing added, left stays
    // greater than right.
    float left = 1e9f, right = -1e9f;
    void Add(float x) {
        left = std::min(left, x);
        right = std::max(right, x);
    }
};
HubExtent HubExtentOf(MainInterfaceControllor* hub, bool includeInactive) {
    HubExtent e;
    const Transform* parent = hub->transform()->parent();
    // Measured in the parent's space, the result includes the hub's own scale and position, which
    // is what fitting changes.
    auto toParent = [parent](glm::vec3 world) { return parent ? parent->InverseTransformPoint(world) : world; };
    hub->gameObject()->ForEachComponentInChildren<UiSprite>(
        [&](UiSprite* s) {
            const Transform* t = s->transform();
            for (float corner : {0.0f, 1.0f}) {
                // Offsets from the pivot: a sprite 100 wide with pivot 0.5 gives -50 and 50. Two
                // opposite corners are enough for sprites that are not rotated.
                const glm::vec2 local = (glm::vec2(corner) - s->pivot) * s->size;
                e.Add(toParent(t->TransformPoint(glm::vec3(local, 0.0f))).x);
            }
        },
        includeInactive);
    hub->gameObject()->ForEachComponentInChildren<UiTouchable>(
        [&](UiTouchable* touch) {
            glm::vec2 min, max;
            touch->WorldRect(min, max);
            e.Add(toParent(glm::vec3(min, 0.0f)).x);
            e.Add(toParent(glm::vec3(max, 0.0f)).x);
        },
        includeInactive);
    return e;
}

TEST_F(MainInterfaceTest, TheHubFitsTheScreenAt4To3And16To9And21To9) {
    // Every host screen the host may offer shown (those this build has a screen for appear).
    for (const std::string& name : HostButtonVisibility::Names()) HostButtonVisibility::Set(name, true);
    test::ScopedScreenSize restore;
    // Built in a 4:3 window, the hub is fitted before its first frame is drawn.
    Camera::SetScreenSize({1024, 768});
    Build();
    // No frame has run since the hub was created, because the one in Build comes before
    // CreateAllNow; the scale must already be set on showing.
    EXPECT_LT(hub_->transform()->localScale().x, 1.0f);

    // The extent the hub fits by covers all of it at full size, whatever is shown.
    Camera::SetScreenSize({1280, 720});
    engine_.RunFrames(2);
    // At 16:9 the hub has scale 1, so its measured extent can be compared directly with
    // contentLeft and contentRight. Hidden parts are included, so the extent also holds for
    // buttons that are switched on later.
    const HubExtent all = HubExtentOf(hub_, true);
    EXPECT_GE(all.left, hub_->contentLeft - 0.5f);
    EXPECT_LE(all.right, hub_->contentRight + 0.5f);
    EXPECT_LE(hub_->contentLeft, all.left + 20.0f);  // and is not far off it
    EXPECT_GE(hub_->contentRight, all.right - 20.0f);

    struct Case {
        const char* what;
        glm::ivec2 pixels;
        bool fullSize;
    };
    // The last case goes back to 4:3 after wider windows, so a scale left behind from them would
    // be found out.
    const Case cases[] = {
        {"4:3", {1024, 768}, false},
        {"16:9", {1280, 720}, true},
        {"21:9", {2560, 1080}, true},
        {"4:3 again, after a wider window", {1024, 768}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera::SetScreenSize(c.pixels);
        engine_.RunFrames(2);
        // Half the canvas width in UI units, not pixels; the hub is centred on 0, so the edges lie
        // at -half and half.
        const float half = UiCanvas::Size(c.pixels).x * 0.5f;
        const HubExtent shown = HubExtentOf(hub_, false);
        EXPECT_GE(shown.left, -half + hub_->edgeGap - 0.5f);
        EXPECT_LE(shown.right, half - hub_->edgeGap + 0.5f);
        const Transform* t = hub_->transform();
        if (c.fullSize) {
            // Compared exactly: with room enough the hub keeps the layout of its template, without
            // a scale that is merely close to 1.
            EXPECT_EQ(t->localScale(), glm::vec3(1.0f));
            EXPECT_EQ(t->localPosition(), glm::vec3(0.0f));
        } else {
            // Shrunk only as far as it must: both sides just clear the edges.
            EXPECT_LT(t->localScale().x, 1.0f);
            EXPECT_FLOAT_EQ(t->localScale().x, t->localScale().y);
            // The scaled content fills the width between the two gaps: with 800 units of content
            // and 600 available, the scale would be 0.75.
            EXPECT_NEAR(t->localScale().x * (hub_->contentRight - hub_->contentLeft), 2.0f * (half - hub_->edgeGap),
                        0.5f);
        }
    }
    // Back at the hub from another screen, it is still fitted (without waiting for a frame).
    const float fitted = hub_->transform()->localScale().x;
    ui_->ShowModule(T::LevelSelect);
    // Hiding the level map brings the hub back to the front, and the scale is read before a frame
    // has run.
    ui_->Module(T::LevelSelect)->Hide();
    ASSERT_EQ(ui_->curBoxType, T::MainInterface);
    EXPECT_FLOAT_EQ(hub_->transform()->localScale().x, fitted);

    // A squarer window than any shrinks it further, still inside.
    Camera::SetScreenSize({1000, 1000});
    engine_.RunFrames(2);
    const HubExtent square = HubExtentOf(hub_, false);
    // A square window's canvas is taken as 480 units wide, so its edges are at -240 and 240.
    EXPECT_GE(square.left, -240.0f);
    EXPECT_LE(square.right, 240.0f);
}

TEST_F(MainInterfaceTest, TheWideScreensFitA4To3WindowAndStayAsLaidOutAt16To9) {
    test::ScopedScreenSize restore;
    Build({{"CharacterDetail", "FirstCanvas"},
           {"WeaponDetail", "FirstCanvas"},
           {"Setting", "SecondCanvas"},
           {"Achievement", "SecondCanvas"},
           {"SignIn", "SecondCanvas"},
           {"LevelInfo", "FirstCanvas"}});
    const T screens[] = {T::Setting, T::WeaponDetail, T::CharacterDetail, T::Achievement, T::SignIn, T::LevelInfo};
    for (const glm::ivec2 pixels : {glm::ivec2(1024, 768), glm::ivec2(1280, 720)}) {
        Camera::SetScreenSize(pixels);
        const float half = UiCanvas::Size(pixels).x * 0.5f;
        for (T type : screens) {
            SCOPED_TRACE(std::to_string(pixels.x) + "x" + std::to_string(pixels.y) + ", screen " +
                         std::to_string(static_cast<int>(type)));
            ui_->ShowModule(type);
            engine_.RunFrames(40);  // the arrival played out
            UIBoxBase* box = ui_->Module(type);
            ASSERT_NE(box, nullptr);
            const Transform* parent = box->transform()->parent();
            // Counted so that a screen without touchable parts cannot pass by checking nothing.
            int buttons = 0;
            box->gameObject()->ForEachComponentInChildren<UiTouchable>([&](UiTouchable* touch) {
                const Transform* t = touch->transform();
                for (float side : {-0.5f, 0.5f}) {
                    // The edges go to world space and back into the parent's, so a shrink applied
                    // to the box counts in the result.
                    glm::vec3 edge = t->TransformPoint(glm::vec3(side * touch->size.x, 0.0f, 0.0f));
                    if (parent) edge = parent->InverseTransformPoint(edge);
                    EXPECT_GE(edge.x, -half - 0.5f) << touch->gameObject()->name;
                    EXPECT_LE(edge.x, half + 0.5f) << touch->gameObject()->name;
                }
                ++buttons;
            });
            EXPECT_GT(buttons, 0);
            // At 4:3 fitting inside is enough; at 16:9 the screen must in addition be unscaled.
            if (pixels.x == 1280) {
                EXPECT_FLOAT_EQ(box->transform()->localScale().x, 1.0f);
            }
            box->Hide();
            engine_.RunFrames(40);
        }
    }
}

TEST_F(MainInterfaceTest, TheBackKeySavesAndTellsTheHost) {
    Build();
    PlayerData::Instance().SetItemNum(PlayerData::ItemType::Coin, 4321);
    ui_->AndroidBackOnClick();
    // Forces a read from the saved data, so the coins set above must have been written by now.
    PlayerData::ResetInstance();
    EXPECT_EQ(PlayerData::Instance().GetItemNum(PlayerData::ItemType::Coin), 4321);
    bool told = false;
    for (const auto& c : host_->calls)
        for (const auto& a : c.args) told = told || a == "MainBack";
    EXPECT_TRUE(told);
}

TEST(MainInterfaceScene, TheMenusArriveAtTheHubAndItsEndlessButtonPlaysTheEndlessRoad) {
    test::TempDir dir;
    DataFolder::Set(dir.path());
    PlayerPrefs::Reload();
    PlayerData::ResetInstance();
    GlobalConst::ResetForTests();
    RegisterComponentTypes();
    Templates::Clear();
    Templates::LoadAll();
    test::ScopedRecordingHost host;
    {
        // The inner block ends the engine, and the scene with it, before the globals and the save
        // are reset below. The host and the folder are declared outside it and outlive it.
        Engine engine;
        Scenes::RegisterAll(engine);
        PlayerData::Instance().SetCurrentChallengeLevel(7);
        // Today's sign-in dealt with: nothing opens over the hub.
        PlayerData::Instance().SetSignInTimes(1);
        PlayerData::Instance().SetLastSignInDate(GameClock::FormatDateTime(GameClock::NowTicks()));
        GlobalConst::IsSignIn = true;
        ASSERT_TRUE(engine.LoadSceneNow(Scenes::kMenu));
        engine.RunFrames(100);
        ASSERT_NE(UIManager::Instance, nullptr);
        EXPECT_EQ(UIManager::Instance->curBoxType, T::MainInterface);
        MainInterfaceControllor* hub = MainInterfaceControllor::Instance;
        ASSERT_NE(hub, nullptr);
        EXPECT_TRUE(hub->gameObject()->activeInHierarchy());

        // A drag across the portrait, through the real pointer path: rightwards turns to the hero on
        // the left (from the first, the last).
        ASSERT_FALSE(UiEventCamera::all().empty());
        const Camera* cam = UiEventCamera::all().front()->camera();
        const glm::vec3 at = cam->WorldToScreenPoint(hub->gameObject()->FindDeep("SlideArea")->transform()->position());
        const glm::vec2 from(at.x, at.y);
        engine.input().InjectPointer(-1, PointerPhase::Down, from);
        engine.RunFrames(1);
        // Three frames, one for each phase, with the same pointer id throughout. The travel of 120
        // pixels is well over the 30 a turn needs.
        engine.input().InjectPointer(-1, PointerPhase::Held, from + glm::vec2(60.0f, 0.0f));
        engine.RunFrames(1);
        engine.input().InjectPointer(-1, PointerPhase::Up, from + glm::vec2(120.0f, 0.0f));
        engine.RunFrames(1);
        EXPECT_EQ(hub->modelIndex, hub->modelCount - 1);
        // Back from the last hero to the first, which is owned; with another in front the endless
        // button would open the unlock dialog.
        hub->TurnToRight();

        hub->ClassicGameOnClick();
        engine.RunFrames(100);
        EXPECT_EQ(engine.activeSceneName(), Scenes::kGame);
        // The hub is destroyed with the menu scene and must have cleared its static pointer.
        EXPECT_EQ(MainInterfaceControllor::Instance, nullptr);
        EXPECT_TRUE(PlayerData::Instance().IsWuJinGameMode());
    }
    GlobalConst::ResetForTests();
    PlayerData::ResetInstance();
}

TEST(HubTemplateValidator, TheShippedHubPassesAndAMissingOrWrongPartIsNamed) {
    RegisterComponentTypes();
    Templates::LoadAll();
    std::vector<std::string> shipped;
    HubTemplateValidator::Validate(shipped);
    EXPECT_TRUE(shipped.empty()) << (shipped.empty() ? "" : shipped.front());

    struct Case {
        const char* what;
        const char* json;  // nullptr: no template
        const char* problem;
    };
    const Case cases[] = {
        {"no hub at all", nullptr, "no template 'MainInterface'"},
        {"a bar missing", R"({"name": "MainInterface", "components": [{"type": "MainInterfaceControllor"}]})",
         "has no part 'HpBar'"},
        {"no controller", R"({"name": "MainInterface"})", "'MainInterface' has no MainInterfaceControllor"},
        {"a label that is a sprite",
         R"({"name": "MainInterface", "components": [{"type": "MainInterfaceControllor"}],
             "children": [{"name": "HeroName", "components": [{"type": "UiSprite"}]}]})",
         "part 'HeroName' of 'MainInterface' has no UiLabel"},
    };
    for (const Case& c : cases) {
        // Without a text the validator gets a null pointer; the empty document made here is not
        // passed on.
        const Templates::Json doc = c.json ? Templates::Json::parse(c.json) : Templates::Json();
        std::vector<std::string> problems;
        HubTemplateValidator::ValidateHub(c.json ? &doc : nullptr, problems);
        bool found = false;
        // Searches the whole list, because templates this small lack many parts and give other
        // problems too.
        for (const std::string& p : problems) found = found || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << c.what;
    }
}

}  // namespace
}  // namespace hl
