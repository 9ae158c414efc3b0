// The level map and the level information screen in the menu scene: the buttons' looks for the
// player's progress, the map document's errors, the new player's automatic level information, and
// the start button's stamina rule.
#include "app/ComponentTypes.h"
#include "app/MenuBot.h"
#include "app/Scenes.h"
#include "data/ScopedAssetsRoot.h"
#include "frontend/GlobalConst.h"
#include "frontend/LevelInfoControllor.h"
#include "frontend/LevelSelectControllor.h"
#include "frontend/LoadingPage.h"
#include "frontend/TaskItem.h"
#include "frontend/UIManager.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiSprite.h"
#include "platform/render/UiCanvas.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace hl {
namespace {

using T = UISceneModuleType;
using Style = LevelSelectItem::Style;

// A fresh player in a fresh data folder, arriving in the menu scene at the level map.
class LevelMapWorld : public ::testing::Test {
  protected:
    // Order matters: the data folder is set before the preferences and the save are read from it,
    // and the component types and templates are there before a scene builds objects from them. The
    // engine sits behind a pointer so that a test can drop it halfway and start a fresh one.
    void SetUp() override {
        MenuBot::enabled = false;  // the player here is the test
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();
        RegisterComponentTypes();
        Templates::LoadAll();
        engine_ = std::make_unique<Engine>();
        Scenes::RegisterAll(*engine_);
    }
    void TearDown() override {
        // The engine goes first, taking the menu scene with it, so that no screen is left when the
        // save and the globals are reset.
        engine_.reset();
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();
    }
    // The menu scene, handed over by the loading page; `challenge` is set in the save first.
    void Arrive(int challenge = 1, T showModule = T::LevelSelect) {
        // Both values are set before the load because the scene reads them as it arrives. The rest
        // of the save is left alone, so stars or missions a test stored beforehand are still
        // there.
        PlayerData::Instance().SetCurrentChallengeLevel(challenge);
        GlobalConst::ShowModuleType = showModule;
        ASSERT_TRUE(engine_->LoadSceneNow(Scenes::kMenu));
        Run(2.0f);
        // These pointers belong to the scene just loaded. Another Arrive replaces them; after a
        // change to the game scene they must not be used.
        ui_ = UIManager::Instance;
        ASSERT_NE(ui_, nullptr);
        map_ = LevelSelectControllor::Instance;
        info_ = LevelInfoControllor::Instance;
        ASSERT_NE(map_, nullptr);
        ASSERT_NE(info_, nullptr);
    }
    // A tap at a world point through the UI camera, as a finger or the mouse gives it.
    void Tap(glm::vec3 world) {
        Camera* cam = nullptr;
        for (GameObject* root : engine_->roots())
            if (GameObject* go = root->FindDeep("UICamera")) cam = go->GetComponent<Camera>();
        ASSERT_NE(cam, nullptr);
        const glm::vec3 screen = cam->WorldToScreenPoint(world);
        // Press and release go in with the same pointer id but a frame apart, so that the UI sees
        // both phases.
        engine_->input().InjectPointer(1, PointerPhase::Down, glm::vec2(screen));
        engine_->RunFrames(1, 1.0f / 60.0f);
        engine_->input().InjectPointer(1, PointerPhase::Up, glm::vec2(screen));
        engine_->RunFrames(1, 1.0f / 60.0f);
    }
    // Frames count at 60 a second. Adding 0.5 rounds to the nearest, so 1.3 s gives 78 frames even
    // if the float product falls just below 78.
    void Run(float seconds) { engine_->RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    test::TempDir dir_;
    test::ScopedRecordingHost host_;
    std::unique_ptr<Engine> engine_;
    UIManager* ui_ = nullptr;
    LevelSelectControllor* map_ = nullptr;
    LevelInfoControllor* info_ = nullptr;
};

TEST(LevelSelectStyle, PassedCurrentAndLockedFollowTheChallengeLevelAndStars) {
    // The star lists differ in length as well as content: none has no entry, three covers levels 1
    // to 3, all covers 30. For the last level this decides, since the challenge level stays at 30
    // once it is passed: with index 29 and challenge 30, a full list gives Passed and a short one
    // Current.
    const std::vector<int> none, three = {3, 2, 1}, all(30, 3);
    struct Case {
        // index counts from 0 and challenge from 1, so index 3 with challenge 4 is the level to
        // play next.
        int index, challenge;
        const std::vector<int>* stars;
        bool playable;
        Style style;
    } cases[] = {
        {0, 1, &none, true, Style::Current},  {1, 1, &none, true, Style::Locked},
        {29, 1, &none, true, Style::Locked},  {0, 4, &three, true, Style::Passed},
        {3, 4, &three, true, Style::Current}, {4, 4, &three, true, Style::Locked},
        {29, 30, &all, true, Style::Passed},  {0, 30, &all, true, Style::Passed},
        // Level 30 to challenge with 29 passed: it is current, not passed.
        {29, 30, &three, true, Style::Current},
        // A level the level table does not have cannot be started, even when it is the next one.
        {5, 6, &three, false, Style::Locked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LevelSelectControllor::StyleFor(c.index, c.challenge, *c.stars, c.playable), c.style)
            << "index " << c.index << ", challenge " << c.challenge;
    // A passed level has the coloured icon at three stars and the green one below that; the other
    // two styles are asked with no stars.
    EXPECT_STREQ(LevelSelectItem::IconOf(Style::Passed, 3), "btn_level_color");
    EXPECT_STREQ(LevelSelectItem::IconOf(Style::Passed, 2), "btn_level_green");
    EXPECT_STREQ(LevelSelectItem::IconOf(Style::Current, 0), "btn_level_yellow");
    EXPECT_STREQ(LevelSelectItem::IconOf(Style::Locked, 0), "btn_level_gray");
}

TEST(LevelSelectPositions, EachBadEntryIsReportedWithTheFileAndKeyAndTheRestIsPlaced) {
    std::string good;
    // Good entries for level2 to level29, at x = key number times 100, so level29 lies at 2900.
    // The leading comma joins them to the entries of the case.
    for (int i = 2; i < LevelSelectControllor::kMapLevels; ++i)
        good += ",\"level" + std::to_string(i) + "\":\"" + std::to_string(i * 100) + "|5|0\"";
    struct Case {
        const char* first;  // the entries of level0 and level1
        const char* named;  // what the one problem names
        bool level0, level1;
    } cases[] = {
        {"\"level0\":\"1|2|3\",\"level1\":\"-4.5|0|0\"", nullptr, true, true},
        {"\"level0\":\"1|2|3\"", "\"level1\" is missing", true, false},
        {"\"level0\":\"1|x|3\",\"level1\":\"0|0|0\"", "\"level0\": \"1|x|3\"", false, true},
        {"\"level0\":\"1|2\",\"level1\":\"0|0|0\"", "\"level0\": \"1|2\"", false, true},
        {"\"level0\":[1,2,3],\"level1\":\"0|0|0\"", "\"level0\": expected a text", false, true},
        {"\"level0\":\"1|2|3\",\"level1\":\"0|0|0\",\"level30\":\"0|0|0\"", "\"level30\" is not one of", true, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const auto p = LevelSelectControllor::ParsePositions("{" + std::string(c.first) + good + "}", &problems);
        // The result has 30 places whatever the document holds; a bad or missing entry leaves its
        // place empty instead of shifting the later ones.
        ASSERT_EQ(p.size(), 30u);
        EXPECT_EQ(p[0].has_value(), c.level0) << c.first;
        EXPECT_EQ(p[1].has_value(), c.level1) << c.first;
        // The last entry is good in all six cases, so finding it shows that reading went on past
        // the bad one.
        ASSERT_TRUE(p[29].has_value());
        EXPECT_FLOAT_EQ(p[29]->x, 2900.0f);
        if (!c.named) {
            // front() is evaluated when the expectation fails, and then the list is not empty.
            EXPECT_TRUE(problems.empty()) << problems.front();
            EXPECT_FLOAT_EQ(p[1]->x, -4.5f);
            continue;
        }
        ASSERT_EQ(problems.size(), 1u) << c.first;
        EXPECT_NE(problems[0].find("LevelItemJsonData.json"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.named), std::string::npos) << problems[0];
    }
    // Not a document at all: one problem, no buttons.
    std::vector<std::string> problems;
    // The text breaks off after a key, so it does not parse; the result still has to come back
    // with its places empty.
    const auto none = LevelSelectControllor::ParsePositions("{\"level0\":", &problems);
    EXPECT_EQ(problems.size(), 1u);
    EXPECT_TRUE(std::none_of(none.begin(), none.end(), [](const auto& p) { return p.has_value(); }));
    // The shipped map has every level.
    problems.clear();
    // Validate adds to the list it is given, so the problem from the broken document has to be
    // cleared first.
    LevelSelectControllor::Validate(problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(LevelMapPositions, ButtonsWhosePressAreasOverlapAreNamed) {
    // The shipped templates (their button answers presses over 80 x 80) over a map of our own.
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Data");
    std::filesystem::copy(std::filesystem::path(HL_SOURCE_ASSETS) / "Templates", dir.path() / "Templates");
    std::string map = "{";
    for (int i = 0; i < LevelSelectControllor::kMapLevels; ++i) {
        // Level 2 sits 79 to the right of level 1 and 79 up: the areas just touch. Level 4 is 80 from level 3.
        std::string at = std::to_string(i * 200) + "|0|0";
        // The other levels lie 200 apart, well clear of each other. At 79 on both axes the 80-wide
        // areas of levels 1 and 2 share one unit each way, which counts; level 4 at 480 against
        // level 3 at 400 is exactly 80, which does not.
        if (i == 1) at = "79|79|0";
        if (i == 3) at = "480|0|0";
        map += (i ? ",\"level" : "\"level") + std::to_string(i) + "\":\"" + at + "\"";
    }
    // The stream is a temporary, closed at the end of this statement, so Validate reads a complete
    // file.
    std::ofstream(dir.path() / "Data" / "LevelItemJsonData.json", std::ios::binary) << map << "}";
    test::ScopedAssetsRoot root(dir.path());
    // Templates loaded earlier from the shipped assets would otherwise stay in use; after the
    // check they are dropped again, so that nothing from the temporary root reaches a later test.
    Templates::Clear();
    Log::Capture log;
    std::vector<std::string> problems;
    LevelSelectControllor::Validate(problems);
    Templates::Clear();
    ASSERT_EQ(problems.size(), 1u) << test::Join(problems);
    EXPECT_NE(problems[0].find("\"level0\" and \"level1\": the buttons of levels 1 and 2 overlap"), std::string::npos)
        << problems[0];
}

TEST(LevelSelectCentre, TheStripStopsAtItsEnds) {
    // 30 levels: 5 screens of 800, so the strip slides from 0 to 3200.
    EXPECT_FLOAT_EQ(LevelSelectControllor::CenterOffset(-330.0f, 4000.0f, 800.0f), 0.0f);
    EXPECT_FLOAT_EQ(LevelSelectControllor::CenterOffset(1234.0f, 4000.0f, 800.0f), 1234.0f);
    EXPECT_FLOAT_EQ(LevelSelectControllor::CenterOffset(3535.0f, 4000.0f, 800.0f), 3200.0f);
    // Content shorter than the window would put the far end at 400 - 800 = -400; the offset stays
    // 0.
    EXPECT_FLOAT_EQ(LevelSelectControllor::CenterOffset(300.0f, 400.0f, 800.0f), 0.0f);
}

TEST(LevelInfoText, TheTargetReplacesNAndHealthShowsAPercentage) {
    EXPECT_EQ(LevelInfoControllor::MissionLine("消灭N只僵尸", 30.0f, false), "消灭30只僵尸");
    // Health is given as a fraction: 0.8 becomes 80 and the percent sign comes from the text.
    // Numbers keep a decimal part when they have one, and a text without N comes back unchanged.
    EXPECT_EQ(LevelInfoControllor::MissionLine("过关时生命不低于N%", 0.8f, true), "过关时生命不低于80%");
    EXPECT_EQ(LevelInfoControllor::MissionLine("奔跑距离达到N", 612.5f, false), "奔跑距离达到612.5");
    EXPECT_EQ(LevelInfoControllor::MissionLine("没有目标", 5.0f, false), "没有目标");
}

TEST_F(LevelMapWorld, ANewPlayerSeesLevelOneCurrentAndEverythingElseLocked) {
    Arrive(1);
    ASSERT_EQ(map_->items().size(), 30u);
    for (LevelSelectItem* item : map_->items()) {
        const bool first = item->levelId == 1;
        EXPECT_EQ(item->style(), first ? Style::Current : Style::Locked) << item->levelId;
        EXPECT_EQ(item->lockFlag, !first) << item->levelId;
        EXPECT_EQ(item->gameObject()->name, "LevelItem" + std::to_string(item->levelId));
        EXPECT_EQ(item->LevelText->text, std::to_string(item->levelId));
    }
    EXPECT_EQ(map_->Item(1)->iconName(), "btn_level_yellow");
    EXPECT_EQ(map_->Item(2)->iconName(), "btn_level_gray");
    EXPECT_TRUE(map_->Item(1)->LevelPS->activeSelf());
    EXPECT_FALSE(map_->Item(1)->StarContainer->activeSelf());
    // A locked button does nothing.
    info_->InitData(7);
    map_->Item(5)->LevelOnClick();
    EXPECT_EQ(info_->levelId, 7);
}

TEST_F(LevelMapWorld, AllThirtyPassedShowEveryButtonPassedWithItsStars) {
    std::vector<int> stars(30, 3);
    stars[4] = 1;
    PlayerData::Instance().SetLevelStarState(stars);
    Arrive(30);
    ASSERT_EQ(map_->items().size(), 30u);
    for (LevelSelectItem* item : map_->items()) {
        EXPECT_EQ(item->style(), Style::Passed) << item->levelId;
        EXPECT_FALSE(item->lockFlag);
        EXPECT_TRUE(item->StarContainer->activeSelf());
    }
    EXPECT_EQ(map_->Item(5)->iconName(), "btn_level_green");
    EXPECT_EQ(map_->Item(5)->stars(), 1);
    EXPECT_EQ(map_->Item(30)->iconName(), "btn_level_color");
    // Centred at the far end of the strip.
    EXPECT_FLOAT_EQ(map_->scrollArea->position(), map_->scrollArea->MaxPosition());
}

TEST_F(LevelMapWorld, TheMapFillsTheScreenAtEveryAspectAndCentresTheCurrentLevel) {
    const glm::ivec2 screenBefore = Camera::screenSize();
    // The screen size is static and would leak into later tests; the destructor puts it back even
    // when an ASSERT leaves the test early.
    struct Restore {
        glm::ivec2 size;
        ~Restore() { Camera::SetScreenSize(size); }
    } restore{screenBefore};
    struct Case {
        glm::ivec2 pixels;
        const char* what;
    };
    const Case cases[] = {{{1280, 720}, "16:9"}, {{960, 720}, "4:3"}, {{1680, 720}, "21:9"}};
    for (const Case& c : cases) {
        Camera::SetScreenSize(c.pixels);
        const float width = UiCanvas::Size(c.pixels).x;
        Arrive(12);
        UiScrollArea* area = map_->scrollArea;
        ASSERT_NE(area, nullptr);
        EXPECT_NEAR(area->windowSize.x, width, 0.01f) << c.what;
        EXPECT_FLOAT_EQ(area->contentLength, 4000.0f) << c.what;  // 30 levels / 6 x 800, at any width
        const float centre = area->transform()->position().x;
        EXPECT_NEAR(map_->Item(12)->transform()->position().x, centre, 0.5f) << c.what;
        // Both ends of the strip: every column of the window shows map art.
        std::vector<Transform*> tiles;
        // rfind with position 0 matches at the start of the name or not at all: a prefix test.
        for (Transform* t : map_->ItemContainer->children())
            if (t->gameObject()->name.rfind("MapBg", 0) == 0) tiles.push_back(t);
        ASSERT_FALSE(tiles.empty());
        for (float pos : {0.0f, area->MaxPosition()}) {
            area->ScrollTo(pos);
            // Samples a column every 8 units from the left to the right edge of the window; one
            // counts as covered when it lies within half a tile's width of that tile's centre.
            for (float x = centre - width / 2.0f; x <= centre + width / 2.0f; x += 8.0f) {
                bool covered = false;
                for (Transform* t : tiles) {
                    const float half = t->gameObject()->GetComponent<UiSprite>()->size.x / 2.0f;
                    covered = covered || std::abs(t->position().x - x) <= half;
                }
                EXPECT_TRUE(covered) << c.what << " at " << pos << ": column " << x;
            }
        }
        // The back button stays on screen, as far from the left edge as at 800 wide.
        const float backX = map_->gameObject()->FindDeep("BackButton")->transform()->position().x;
        EXPECT_NEAR(backX - (centre - width / 2.0f), 26.0f, 0.5f) << c.what;
        engine_.reset();  // the next case arrives in a fresh scene
        engine_ = std::make_unique<Engine>();
        // The scenes have to be registered again, because the new engine knows none.
        Scenes::RegisterAll(*engine_);
        PlayerData::ResetInstance();
        GlobalConst::ResetForTests();
    }
}

TEST_F(LevelMapWorld, TheLevelInformationOpensByItselfOnlyForTheFirstThreeLevels) {
    for (int challenge : {1, 2, 3, 4}) {
        SCOPED_TRACE(challenge);
        GlobalConst::ResetForTests();
        Arrive(challenge);
        // Level 4 is the first that stays on the map, so it skips this block and goes straight to
        // the check below.
        if (challenge <= LevelSelectControllor::kAutoInfoLevels) {
            EXPECT_EQ(ui_->curBoxType, T::LevelInfo);
            EXPECT_EQ(info_->levelId, challenge);
            EXPECT_EQ(info_->textTitle->text, "第" + std::to_string(challenge) + "关");
            // Closing it goes back to the map.
            info_->CloseOnClick();
        }
        EXPECT_EQ(ui_->curBoxType, T::LevelSelect);
    }
}

TEST_F(LevelMapWorld, ArrivingForTheLevelInformationShowsItOnceAndClosingItLeavesTheMap) {
    // The list holds one text per level: "1" is level 1's and "8" is level 2's. That is why
    // mission 1 stays unticked on level 2 although it appears in the list.
    PlayerData::Instance().SetLevelMissionState(std::vector<std::string>{"1", "8"});
    Arrive(2, T::LevelInfo);
    EXPECT_EQ(ui_->curBoxType, T::LevelInfo);
    EXPECT_EQ(info_->levelId, 2);
    // Level 2's missions 1, 8, 2: only the one done before is ticked.
    EXPECT_FALSE(info_->taskItems[0]->GetImage->activeSelf());
    EXPECT_TRUE(info_->taskItems[1]->GetImage->activeSelf());
    EXPECT_FALSE(info_->taskItems[2]->GetImage->activeSelf());
    EXPECT_EQ(info_->taskItems[0]->ContentText->text, "消灭80只僵尸");
    EXPECT_EQ(info_->taskItems[2]->ContentText->text, "过关时生命不低于70%");
    info_->CloseOnClick();
    EXPECT_EQ(ui_->curBoxType, T::LevelSelect);
}

TEST_F(LevelMapWorld, TappingAPassedLevelOpensItsInformationAndTappingALockedOneDoesNot) {
    Arrive(3);
    ASSERT_EQ(ui_->curBoxType, T::LevelInfo);
    // Level 3 opens its information on arrival, so that has to be closed before the map can be
    // tapped.
    Tap(info_->gameObject()->FindDeep("CloseButton")->transform()->position());
    Run(0.5f);
    ASSERT_EQ(ui_->curBoxType, T::LevelSelect);
    Tap(map_->Item(4)->transform()->position());
    Run(0.5f);
    EXPECT_EQ(ui_->curBoxType, T::LevelSelect);
    Tap(map_->Item(1)->transform()->position());
    EXPECT_EQ(ui_->curBoxType, T::LevelInfo);
    EXPECT_EQ(info_->levelId, 1);
}

TEST_F(LevelMapWorld, AnArrivalAtAScreenTheSceneLacksOpensTheMap) {
    Arrive(4);
    EXPECT_EQ(ui_->ArrivalModule(T::LockTip), T::LockTip);
    EXPECT_EQ(ui_->ArrivalModule(T::LevelSelect), T::LevelSelect);
    // A challenge past the last level is in no level table: its information cannot be the arrival.
    PlayerData::Instance().SetCurrentChallengeLevel(31);
    EXPECT_EQ(ui_->ArrivalModule(T::LevelInfo), T::LevelSelect);
    PlayerData::Instance().SetCurrentChallengeLevel(2);
    EXPECT_EQ(ui_->ArrivalModule(T::LevelInfo), T::LevelInfo);
    // Screens the arrival does not open stay as asked.
    EXPECT_EQ(ui_->ArrivalModule(T::Achievement), T::Achievement);
    // The expected answer depends on whether the scene has the hub: with it the request stands,
    // without it the map opens.
    EXPECT_EQ(ui_->ArrivalModule(T::MainInterface),
              ui_->Module(T::MainInterface) ? T::MainInterface : T::LevelSelect);
}

TEST_F(LevelMapWorld, StartingWithoutStaminaOpensTheStaminaScreenAndChangesNothing) {
    Arrive(1);
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(PlayerData::ItemType::Strength, 0);
    // The stamina screen itself stamps its clock when it opens; nothing else may change.
    auto withoutClock = [](nlohmann::ordered_json doc) {
        doc.erase("StrengthRecoverLT");
        return doc;
    };
    const auto before = withoutClock(save.miniJsonData);
    ASSERT_EQ(ui_->curBoxType, T::LevelInfo);
    info_->StartOnClick();
    EXPECT_EQ(ui_->curBoxType, T::Strength);
    EXPECT_FALSE(info_->starting());
    EXPECT_EQ(withoutClock(save.miniJsonData), before);
    // Three seconds outlast the 1.5 s icon flight, so a start that had slipped through would have
    // left the menu by now.
    Run(3.0f);
    EXPECT_EQ(engine_->activeSceneName(), Scenes::kMenu);
}

TEST_F(LevelMapWorld, AHeroUpgradedWhileTheInformationIsOpenStartsAtItsNewLevel) {
    Arrive(1);
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(PlayerData::ItemType::Strength, 5);
    ASSERT_EQ(ui_->curBoxType, T::LevelInfo);
    const int shown = info_->selectedModelId();
    // The last two digits are the hero's level, and above 0 means owned. StartOnClick has to take
    // the id as it stands at the press, not the one shown when the screen opened: 101 becomes 102.
    ASSERT_GT(shown % 100, 0);
    save.UpdateModelState(shown + 1);
    info_->StartOnClick();
    EXPECT_EQ(save.GetSelectedModel(), shown + 1);
}

TEST_F(LevelMapWorld, ADoubleStartSpendsOnePointAndLoadsTheRunOnce) {
    Arrive(1);
    PlayerData& save = PlayerData::Instance();
    save.SetItemNum(PlayerData::ItemType::Strength, 5);
    // Set to the other mode first, so that "Level" below proves that the start wrote it.
    save.SetGameMode("WuJin");
    ASSERT_EQ(ui_->curBoxType, T::LevelInfo);
    info_->StartOnClick();
    // Pressed again while the icon is still flying: stamina goes from 5 to 4, not to 3.
    info_->StartOnClick();
    EXPECT_EQ(save.GetItemNum(PlayerData::ItemType::Strength), 4);
    EXPECT_EQ(save.GetSelectedLevel(), 1);
    EXPECT_EQ(save.GetGameMode(), "Level");
    EXPECT_EQ(save.GetSelectedModel(), info_->selectedModelId());
    EXPECT_TRUE(info_->EventMask->activeSelf());
    // The icon flies for 1.5 s; only then does the loading page take over.
    Run(1.3f);
    EXPECT_EQ(engine_->activeSceneName(), Scenes::kMenu);
    Run(0.5f);
    EXPECT_EQ(engine_->activeSceneName(), Scenes::kGame);
    // The information screen went with the menu scene, so the pointer is dropped.
    info_ = nullptr;
    Run(2.0f);
    int loads = 0;
    for (const auto& c : host_->calls)
        for (const auto& a : c.args)
            if (a.find("start level1 To:GameScene") != std::string::npos) ++loads;
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(save.GetItemNum(PlayerData::ItemType::Strength), 4);
}

}  // namespace
}  // namespace hl
