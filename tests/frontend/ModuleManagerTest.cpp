/*
 * Builds a small menu scene from in-memory templates and drives UIManager through creating,
 * showing, hiding, scene arrival and the back key. The listed menu modules are RecordingBox
 * objects, which log their shows in one shared list and report their hides back to UIManager, so
 * both the order of shows and the chain of covered modules can be read. Component types and
 * templates have to be registered before the first frame, because creation starts there. The scene
 * tests then compare state that has to move together: the front type, the camera's event mask and
 * the translucent mask's layer, order and blur alpha.
 */
#include "frontend/ModuleManager.h"

#include "app/ComponentTypes.h"
#include "frontend/EventLayerController.h"
#include "frontend/GlobalConst.h"
#include "frontend/TranslucentUIMaskManager.h"
#include "frontend/UIBoxBase.h"
#include "frontend/UIManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Templates.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiEventCamera.h"
#include "progress/PlayerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

using T = UISceneModuleType;

// Modules that only record what was done to them.
class RecordingBox : public UIBoxBase {
  public:
    // One static list serves every box and outlives the fixture, so it has to be cleared before a
    // run whose order is going to be compared.
    static std::vector<std::string>& Shown() {
        static std::vector<std::string> v;
        return v;
    }
    void Show() override {
        UIBoxBase::Show();
        Shown().push_back(gameObject()->name);
    }
    // The box reports its own hiding, which lets UIManager step back to the module it covered. The
    // type comes from the object's name, so the object must be named after a type that
    // UISceneModuleTypeFromName knows. The Instance test allows a box to be hidden while no
    // UIManager exists.
    void Hide() override {
        UIBoxBase::Hide();
        if (UIManager::Instance) UIManager::Instance->HideModule(*UISceneModuleTypeFromName(gameObject()->name));
    }
    void Back() override { ++backs; }
    int backs = 0;
};

// Returns one JSON object keyed by template name. Each menu entry ends with a comma, which stays
// valid only because TranslucentUIMask is appended last and closes the object. NotBuiltYet gets no
// entry although the creation order lists it.
std::string ModuleTemplates() {
    std::string json = "{";
    const char* names[] = {"MainInterface", "LevelSelect", "PropertyDisplay", "LevelInfo", "SignIn",
                           "Achievement",   "CharacterDetail", "ZorvanZhaohuan", "LockTip"};
    for (const char* n : names) {
        // With TweenEnabled false a hidden box is deactivated at once, so the tests may read
        // activeSelf() without waiting for an animation.
        json += std::string("\"") + n + "\": {\"name\": \"" + n +
                "\", \"components\": [{\"type\": \"MMTest_Box\"}, {\"type\": \"UIBoxTween\", \"TweenEnabled\": false}]},";
    }
    json += R"("TranslucentUIMask": {"name": "TranslucentUIMask",
        "components": [{"type": "TranslucentUIMaskManager", "blackSprite": "Black", "blurSprite": "Blur"}],
        "children": [{"name": "Black", "components": [{"type": "UiSprite"}]},
                     {"name": "Blur", "components": [{"type": "UiSprite"}]}]}})";
    return json;
}

class ModuleManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = false;
        RegisterComponentTypes();
        ComponentRegistry::Register<RecordingBox>("MMTest_Box");
        Templates::Clear();
        ASSERT_TRUE(Templates::AddFromText("Templates/MMTest.json", ModuleTemplates()));
        RecordingBox::Shown().clear();
        QualitySetting::Force(DeviceQualityLevel::Low);

        // The event mask that the tests compare lives on this camera, with the layer controller on
        // the same object.
        GameObject* cam = GameObject::Create("UICamera");
        cam->AddComponent<UiEventCamera>();
        layers_ = cam->AddComponent<EventLayerController>();
        camera_ = cam->GetComponent<UiEventCamera>();

        GameObject* root = GameObject::Create("UIRoot");
        ui_ = root->AddComponent<UIManager>();
        // Each named entry gives a template and the canvas it goes under. Three entries add
        // nothing to createdModules(): the mask, the entry with the empty name and NotBuiltYet,
        // whose template is missing.
        ui_->createOrder = {{"TranslucentUIMask", "Manager"}, {"MainInterface", "UICanvas"},
                            {"LevelSelect", "UICanvas"},      {"SignIn", "SecondCanvas"},
                            {"PropertyDisplay", "FirstCanvas"}, {"LevelInfo", "FirstCanvas"},
                            {"", "", true, true},             {"CharacterDetail", "FirstCanvas"},
                            {"Achievement", "SecondCanvas"},  {"NotBuiltYet", "SecondCanvas"},
                            {"ZorvanZhaohuan", "SecondCanvas"}, {"LockTip", "SecondCanvas"}};
        engine_.RunFrames(1);  // Start: the scene start and the first creation step
        // Works through the rest of the list without further frames, so a test starts with its
        // modules already built.
        ui_->CreateAllNow();
        // Can be read only after creation, since the mask component comes out of its template.
        mask_ = TranslucentUIMaskManager::Instance;
        ASSERT_NE(mask_, nullptr);
    }
    // Flags and forced quality are process-wide and would otherwise leak into the next test.
    void TearDown() override {
        GlobalConst::ResetForTests();
        QualitySetting::Reset();
    }
    // Runs long enough for the mask's fade to end.
    void Settle() { engine_.RunFrames(40); }
    // Changes over several frames, so call Settle() before comparing it with exactly 0 or 1.
    float BlurAlpha() const { return mask_->blurSprite->color.a; }

    // Constructed before SetUp runs, so the engine exists when the game objects are created. The
    // pointers below are borrowed and the fixture never deletes them.
    Engine engine_;
    UIManager* ui_ = nullptr;
    EventLayerController* layers_ = nullptr;
    UiEventCamera* camera_ = nullptr;
    TranslucentUIMaskManager* mask_ = nullptr;
};

TEST_F(ModuleManagerTest, BuildsTheListedModulesSkippingMissingTemplatesAndSetsTheFlags) {
    EXPECT_TRUE(GlobalConst::IsReady);
    EXPECT_TRUE(GlobalConst::IsUIReady);
    // The order is that of createOrder, not of the canvases: twelve entries less the three that
    // add no module leave nine.
    const std::vector<T> expected = {T::MainInterface,   T::LevelSelect, T::SignIn,         T::PropertyDisplay,
                                     T::LevelInfo,       T::CharacterDetail, T::Achievement, T::ZorvanZhaohuan,
                                     T::LockTip};
    EXPECT_EQ(ui_->createdModules(), expected);
    for (T t : expected) {
        ASSERT_NE(ui_->Module(t), nullptr);
        EXPECT_FALSE(ui_->Module(t)->gameObject()->activeSelf()) << UISceneModuleTypeName(t);
    }
    EXPECT_EQ(ui_->ModuleTransform(T::SignIn)->parent(), ui_->SecondCanvas);
}

// Achievement covers MainInterface, so the front type, event mask and mask order go to the dialog
// and have to return together once it hides. A restore that missed one of them would leave the
// main screen visible but without input, or blurred.
TEST_F(ModuleManagerTest, HidingADialogRestoresTheModuleItCoveredWithItsLayerAndMask) {
    ui_->ShowModule(T::MainInterface);
    Settle();
    ui_->ShowModule(T::Achievement);
    Settle();
    EXPECT_EQ(ui_->curBoxType, T::Achievement);
    EXPECT_EQ(camera_->eventMask, EventLayerMask(EventLayer::SecondDialog));
    EXPECT_EQ(mask_->layer, 12);
    EXPECT_EQ(mask_->sortingOrder, 40);
    EXPECT_FLOAT_EQ(BlurAlpha(), 1.0f);

    // Hide() is called on the module, not on UIManager, so the way back runs through
    // RecordingBox::Hide and its HideModule call.
    ui_->Module(T::Achievement)->Hide();
    Settle();
    EXPECT_EQ(ui_->curBoxType, T::MainInterface);
    EXPECT_EQ(camera_->eventMask, EventLayerMask(EventLayer::UI));
    EXPECT_EQ(mask_->sortingOrder, 0);
    EXPECT_FLOAT_EQ(BlurAlpha(), 0.0f);
    EXPECT_FALSE(ui_->Module(T::Achievement)->gameObject()->activeSelf());
    EXPECT_TRUE(ui_->Module(T::MainInterface)->gameObject()->activeSelf());
}

TEST_F(ModuleManagerTest, TheOverlayLeavesTheFrontModuleLayerAndMaskAlone) {
    ui_->ShowModule(T::MainInterface);
    ui_->ShowModule(T::LevelInfo);
    Settle();
    // Saved after LevelInfo is in front, so the later comparison shows that PropertyDisplay did
    // not change it.
    const uint32_t mask = camera_->eventMask;
    ui_->ShowModule(T::PropertyDisplay);
    Settle();
    EXPECT_EQ(ui_->curBoxType, T::LevelInfo);
    EXPECT_EQ(camera_->eventMask, mask);
    EXPECT_EQ(mask_->layer, 11);
    EXPECT_FLOAT_EQ(BlurAlpha(), 1.0f);
    EXPECT_TRUE(ui_->Module(T::PropertyDisplay)->gameObject()->activeSelf());
    // Hiding the overlay does not walk the chain back either.
    ui_->Module(T::PropertyDisplay)->Hide();
    EXPECT_EQ(ui_->curBoxType, T::LevelInfo);
}

// Each Hide() goes back one link, from ZorvanZhaohuan to CharacterDetail to MainInterface.
// CharacterDetail sits on FirstCanvas but takes its input on the SecondDialog layer, so the layer
// cannot be read off the canvas.
TEST_F(ModuleManagerTest, ModulesShownInARowAreHiddenBackStepByStep) {
    ui_->ShowModule(T::MainInterface);
    ui_->ShowModule(T::CharacterDetail);
    ui_->ShowModule(T::ZorvanZhaohuan);
    EXPECT_EQ(ui_->curBoxType, T::ZorvanZhaohuan);
    ui_->Module(T::ZorvanZhaohuan)->Hide();
    EXPECT_EQ(ui_->curBoxType, T::CharacterDetail);
    EXPECT_EQ(camera_->eventMask, EventLayerMask(EventLayer::SecondDialog));
    ui_->Module(T::CharacterDetail)->Hide();
    EXPECT_EQ(ui_->curBoxType, T::MainInterface);
}

// Showing a type with no built box still changes curBoxType and the event mask, so the back key
// has to cope with a front type that has nothing behind it.
TEST_F(ModuleManagerTest, ATypeWithoutAModuleMovesOnlyTheFrontTypeAndTheBackKeyIgnoresIt) {
    ui_->ShowModule(T::MainInterface);
    ui_->ShowModule(T::GamePause);  // an in-run screen: none in the menus
    EXPECT_EQ(ui_->curBoxType, T::GamePause);
    EXPECT_EQ(camera_->eventMask, EventLayerMask(EventLayer::FirstDialog));
    ui_->AndroidBackOnClick();  // nothing to call
    ui_->ShowModule(T::Achievement);
    ui_->AndroidBackOnClick();
    // The count is 1 after two presses: the one made while GamePause was in front did not reach
    // this box.
    EXPECT_EQ(static_cast<RecordingBox*>(ui_->Module(T::Achievement))->backs, 1);
}

TEST_F(ModuleManagerTest, ArrivalOpensWhatTheSceneChangeAskedForInOrder) {
    struct Case {
        T showModuleType;
        bool isSignIn;
        int challengeLevel;
        std::vector<std::string> shown;
    };
    // PropertyDisplay and MainInterface open first in each case. SignIn follows only for
    // MainInterface with isSignIn false at level 2; level 1, or isSignIn true, leaves it out.
    // LevelInfo brings LevelSelect in before itself, while LockTip opens directly after
    // MainInterface.
    const Case cases[] = {
        {T::LevelInfo, false, 1, {"PropertyDisplay", "MainInterface", "LevelSelect", "LevelInfo"}},
        {T::LevelSelect, true, 4, {"PropertyDisplay", "MainInterface", "LevelSelect"}},
        {T::MainInterface, false, 1, {"PropertyDisplay", "MainInterface"}},
        {T::MainInterface, false, 2, {"PropertyDisplay", "MainInterface", "SignIn"}},
        {T::MainInterface, true, 2, {"PropertyDisplay", "MainInterface"}},
        {T::LockTip, true, 2, {"PropertyDisplay", "MainInterface", "LockTip"}},
    };
    for (const Case& c : cases) {
        // The cases share one scene and one list, so without this the shows of the previous case
        // would come first.
        RecordingBox::Shown().clear();
        GlobalConst::ShowModuleType = c.showModuleType;
        GlobalConst::IsSignIn = c.isSignIn;
        PlayerData::Instance().SetCurrentChallengeLevel(c.challengeLevel);
        ui_->ArriveInScene();
        EXPECT_EQ(RecordingBox::Shown(), c.shown)
            << UISceneModuleTypeName(c.showModuleType) << " level " << c.challengeLevel;
    }
}

// The test is for equality, not for having reached the level: 7 gives true, while 8 and 12 give
// false, so the announcement does not repeat as the player goes on.
TEST(GlobalConstTest, TheEndlessUnlockIsAnnouncedOnlyAtExactlyTheUnlockLevel) {
    for (int passed : {5, 6, 7, 8, 12}) {
        PlayerData::Instance().SetPassedLevel(passed);
        EXPECT_EQ(GlobalConst::IsUnlockWujinLevel(), passed == 7) << passed;
    }
}

// The scale is the larger of the two aspects divided by the smaller, so it does not drop below 1.
// With the art at 1.5, a 16:9 screen gives 1.778 / 1.5, about 1.185, and a 4:3 screen gives 1.5 /
// 1.333, about 1.125.
TEST(ModuleTierTest, DiffScreenScaleCoversTheScreenAgainstTheArtsAspect) {
    EXPECT_FLOAT_EQ(TranslucentUIMaskManager::DiffScreenScale(1.5f), 1.0f);
    EXPECT_FLOAT_EQ(TranslucentUIMaskManager::DiffScreenScale(16.0f / 9.0f), (16.0f / 9.0f) / 1.5f);
    EXPECT_FLOAT_EQ(TranslucentUIMaskManager::DiffScreenScale(4.0f / 3.0f), 1.5f / (4.0f / 3.0f));
}

}  // namespace
}  // namespace hl
