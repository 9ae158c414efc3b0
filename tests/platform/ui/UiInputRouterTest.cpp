/*
 * Drives the router as a player would: tests place buttons on the canvas, inject pointer or key
 * input, run frames so that it is handled, then compare the log of button callbacks or the
 * router's focus. HitTest and Nearest are asked directly instead. The fixture supplies a camera
 * and a router, and its cameras are sized so that a canvas unit equals a screen pixel. The last
 * test needs no scene.
 */
#include "platform/ui/UiInputRouter.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiEventCamera.h"
#include "platform/ui/UiScrollArea.h"
#include "platform/ui/UiTouchable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

constexpr int kUiLayer = 5;
constexpr int kDialogLayer = 11;

// A UI camera over the 800 x 480 canvas and the router; buttons record what they hear.
class UiInputRouterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Camera::SetScreenSize({800, 480});
        uiCam_ = MakeCamera("UICamera", 10.0f, (1u << kUiLayer) | (1u << kDialogLayer));
        GameObject::Create("Router")->AddComponent<UiInputRouter>();
        // These settings are static and outlive a test, so each test starts from the same values
        // and without a focus.
        UiInputRouter::multiTouchEnabled = false;
        UiInputRouter::keyboardNavigationEnabled = true;
        UiInputRouter::SetFocus(nullptr, false);
        log_.clear();
    }
    void TearDown() override { UiInputRouter::CancelAll(); }

    UiEventCamera* MakeCamera(const char* name, float depth, uint32_t mask) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* cam = go->AddComponent<Camera>();
        cam->orthographic = true;
        // Half the 480 screen height, so one world unit is one pixel and Screen needs no scaling.
        cam->orthographicSize = 240.0f;
        cam->depth = depth;
        auto* ev = go->AddComponent<UiEventCamera>();
        ev->eventMask = mask;
        return ev;
    }
    UiTouchable* Button(const std::string& name, glm::vec2 at, int layer = kUiLayer, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->layer = layer;
        go->transform()->SetLocalPosition({at, 0.0f});
        auto* b = go->AddComponent<UiTouchable>();
        b->size = {100.0f, 40.0f};
        b->onPress.AddLambda(this, [this, name] { log_.push_back(name + ".press"); });
        b->onClick.AddLambda(this, [this, name] { log_.push_back(name + ".click"); });
        b->onCancel.AddLambda(this, [this, name] { log_.push_back(name + ".cancel"); });
        b->onHold.AddLambda(this, [this, name] { log_.push_back(name + ".hold"); });
        return b;
    }
    // The canvas has its origin in the middle with y up, the screen at the top left with y down:
    // {0, 100} becomes {400, 140}.
    static glm::vec2 Screen(glm::vec2 canvas) { return {400.0f + canvas.x, 240.0f - canvas.y}; }
    void Pointer(long long id, PointerPhase phase, glm::vec2 canvas) {
        engine_.input().InjectPointer(id, phase, Screen(canvas));
    }
    void Frame() { engine_.RunFrames(1); }
    void Tap(glm::vec2 canvas) {
        Pointer(1, PointerPhase::Down, canvas);
        Frame();
        Pointer(1, PointerPhase::Up, canvas);
        Frame();
    }
    void Key(SDL_Scancode k) {
        engine_.input().InjectKey(k, true);
        Frame();
        engine_.input().InjectKey(k, false);
        Frame();
    }

    Engine engine_;
    UiEventCamera* uiCam_ = nullptr;
    std::vector<std::string> log_;
};

// Buttons are 100 wide, so low covers x -50 to 50, high -30 to 70 and later -70 to 30. At 20 all
// of them overlap and order 5 wins; at -45 high is out of reach. The panel lies over the middle as
// well, but Ignore keeps it from being hit.
TEST_F(UiInputRouterTest, APressHitsTheTopItemOnAnAnsweredLayer) {
    UiTouchable* low = Button("low", {0, 0});
    Button("high", {20, 0})->order = 5;
    Button("later", {-20, 0});
    UiTouchable* dialog = Button("dialog", {0, 0}, kDialogLayer);
    dialog->order = -1;
    Button("panel", {0, 0})->pressMode = UiTouchable::PressMode::Ignore;
    Frame();

    EXPECT_EQ(UiInputRouter::HitTest(Screen({20, 0}))->gameObject()->name, "high");
    // Same order: the one later in the scene is drawn on top and wins.
    EXPECT_EQ(UiInputRouter::HitTest(Screen({-45, 0}))->gameObject()->name, "later");
    // Only the dialog layer answered: the screen behind it cannot be pressed.
    uiCam_->eventMask = 1u << kDialogLayer;
    // Its order of -1 would lose to the others, but the mask leaves them out of the contest.
    EXPECT_EQ(UiInputRouter::HitTest(Screen({20, 0})), dialog);
    uiCam_->eventMask = 0;
    EXPECT_EQ(UiInputRouter::HitTest(Screen({20, 0})), nullptr);
    uiCam_->eventMask = 1u << kUiLayer;
    // A higher camera answers first.
    MakeCamera("DialogCamera1", 20.0f, 1u << kDialogLayer);
    Frame();
    EXPECT_EQ(UiInputRouter::HitTest(Screen({20, 0})), dialog);
    // Hidden items are not hit.
    dialog->gameObject()->SetActive(false);
    // The front camera finds nothing on its layer, so the search goes on to the camera behind it.
    EXPECT_EQ(UiInputRouter::HitTest(Screen({-45, 0}))->gameObject()->name, "later");
    (void)low;
}

TEST_F(UiInputRouterTest, ClicksOnlyOnAReleaseStillInsideAndNeverWhenDisabled) {
    UiTouchable* ok = Button("ok", {0, 0});
    Button("off", {0, 100})->interactable = false;
    Frame();
    Tap({0, 0});
    Pointer(1, PointerPhase::Down, {10, 0});
    Frame();
    EXPECT_TRUE(ok->pressed());
    // 200 is beyond the button's half width of 50, so this press ends in a cancel and the release
    // gives no click.
    Pointer(1, PointerPhase::Held, {200, 0});
    Frame();
    Pointer(1, PointerPhase::Up, {200, 0});
    Frame();
    Tap({0, 100});
    EXPECT_EQ(log_, (std::vector<std::string>{"ok.press", "ok.click", "ok.press", "ok.cancel"}));
    EXPECT_FALSE(ok->pressed());
}

TEST_F(UiInputRouterTest, HoldingFiresOnceAfterTheDelayAndHidingClearsThePress) {
    UiTouchable* b = Button("b", {0, 0});
    Frame();
    Pointer(1, PointerPhase::Down, {0, 0});
    // 40 frames outlast the hold delay, and the single hold entry shows that it does not repeat
    // while the pointer stays down.
    engine_.RunFrames(40);
    b->gameObject()->SetActive(false);
    Frame();
    b->gameObject()->SetActive(true);
    // Hiding dropped the press without a cancel, so this release has nothing to click even though
    // the button is back under the pointer.
    Pointer(1, PointerPhase::Up, {0, 0});
    Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"b.press", "b.hold"}));
    EXPECT_FALSE(b->pressed());
}

TEST_F(UiInputRouterTest, TwoFingersPressTwoButtonsOnceEachWhenTheSceneAllowsIt) {
    Button("left", {-200, 0});
    Button("fire", {200, 0});
    Frame();
    for (bool multi : {false, true}) {
        log_.clear();
        UiInputRouter::multiTouchEnabled = multi;
        // Both fingers go down within one frame. With multi-touch off, the second finger is
        // ignored from press to release, not queued until the first lifts.
        Pointer(1, PointerPhase::Down, {-200, 0});
        Pointer(2, PointerPhase::Down, {200, 0});
        Frame();
        Pointer(1, PointerPhase::Up, {-200, 0});
        Pointer(2, PointerPhase::Up, {200, 0});
        Frame();
        const std::vector<std::string> both{"left.press", "fire.press", "left.click", "fire.click"};
        const std::vector<std::string> first{"left.press", "left.click"};
        EXPECT_EQ(log_, multi ? both : first);
    }
}

TEST_F(UiInputRouterTest, ADragInAScrollAreaCancelsTheButtonAndScrollsWithSpringBack) {
    GameObject* areaGo = GameObject::Create("List");
    areaGo->layer = kUiLayer;
    auto* area = areaGo->AddComponent<UiScrollArea>();
    area->windowSize = {300, 200};
    area->contentLength = 600;
    GameObject* content = GameObject::Create("Content", areaGo->transform());
    area->content = content->transform();
    auto* areaTouch = areaGo->AddComponent<UiTouchable>();
    areaTouch->size = area->windowSize;
    Button("row1", {0, 50}, kUiLayer, content->transform());
    Button("row9", {0, -380}, kUiLayer, content->transform());  // below the window: clipped
    Frame();
    // row1 spans y 30 to 70 and the window reaches down to -100, so at -90 only the area's own
    // touchable is left to hit.
    EXPECT_EQ(UiInputRouter::HitTest(Screen({0, -90})), areaTouch);

    Pointer(1, PointerPhase::Down, {0, 50});
    Frame();
    Pointer(1, PointerPhase::Held, {0, 56});  // under the threshold: still a press
    Frame();
    // 100 up from the press at 50: the position counts from the press point, so the 6 units moved
    // under the threshold are not lost.
    Pointer(1, PointerPhase::Held, {0, 150});
    Frame();
    EXPECT_NEAR(area->position(), 100.0f, 1.0f);
    EXPECT_NEAR(content->transform()->localPosition().y, area->position(), 1e-3f);
    Pointer(1, PointerPhase::Up, {0, 150});
    Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"row1.press", "row1.cancel"}));
    // Let go while moving: it glides on, slows down and stops within the content.
    engine_.RunFrames(240);
    EXPECT_GT(area->position(), 150.0f);
    EXPECT_FLOAT_EQ(area->velocity(), 0.0f);
    EXPECT_LE(area->position(), area->MaxPosition());

    // Past the start it rubber-bands and comes back to 0; the wheel moves only within the content.
    area->ScrollTo(0.0f);
    Pointer(1, PointerPhase::Down, {0, 0});
    Frame();
    Pointer(1, PointerPhase::Held, {0, -100});
    Frame();
    EXPECT_LT(area->position(), -20.0f);
    Pointer(1, PointerPhase::Up, {0, -100});
    engine_.RunFrames(90);
    EXPECT_FLOAT_EQ(area->position(), 0.0f);
    // A positive wheel step heads for the start and a negative one for the end; both are clamped
    // at once, with no spring back, as is ScrollTo.
    area->Wheel(1.0f);
    EXPECT_FLOAT_EQ(area->position(), 0.0f);
    area->Wheel(-100.0f);
    EXPECT_FLOAT_EQ(area->position(), area->MaxPosition());
    area->ScrollTo(-50.0f);
    EXPECT_FLOAT_EQ(area->position(), 0.0f);
}

TEST_F(UiInputRouterTest, KeysMoveTheFocusToTheNearestItemAndEnterPressesIt) {
    // start    help
    //   shop
    UiTouchable* start = Button("start", {-150, 100});
    UiTouchable* help = Button("help", {150, 110});
    UiTouchable* shop = Button("shop", {-140, -100});
    Button("behind", {0, 0}, kDialogLayer);  // not on the front screen's layer
    uiCam_->eventMask = 1u << kUiLayer;
    Frame();
    Key(SDL_SCANCODE_DOWN);  // the first key lands on the top-left item
    // help is 10 higher, yet start is chosen, because the left side counts too.
    EXPECT_EQ(UiInputRouter::focus(), start);
    EXPECT_TRUE(UiInputRouter::focusRingVisible());
    Key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(UiInputRouter::focus(), help);
    // From help, start is 10 lower but 300 to the side; shop, 210 lower and 290 to the side, is
    // the better match.
    Key(SDL_SCANCODE_DOWN);
    EXPECT_EQ(UiInputRouter::focus(), shop);
    Key(SDL_SCANCODE_DOWN);  // nothing further down: stays
    EXPECT_EQ(UiInputRouter::focus(), shop);
    // Without it start, 200 up and 10 to the side, would be the natural choice.
    shop->navUp = help;  // an explicit neighbour beats the nearest
    Key(SDL_SCANCODE_UP);
    EXPECT_EQ(UiInputRouter::focus(), help);
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(log_, (std::vector<std::string>{"help.press", "help.click"}));

    // A click gives the focus quietly; hiding the item lets it go.
    Tap({-150, 100});
    EXPECT_EQ(UiInputRouter::focus(), start);
    EXPECT_FALSE(UiInputRouter::focusRingVisible());
    // The focus is let go without waiting for a frame.
    start->gameObject()->SetActive(false);
    EXPECT_EQ(UiInputRouter::focus(), nullptr);
}

// Going right, {120, 0} beats {100, 80}, which is less far ahead but 80 off the line. Going up,
// {100, 80} beats {300, 5}, which is only 5 ahead but 300 aside. The centre at the starting point
// is not picked, and with nothing ahead the result is -1.
TEST(UiFocusTest, NearestPrefersItemsAheadAndInLine) {
    const std::vector<glm::vec2> centres = {{0, 0}, {100, 80}, {120, 0}, {-100, 0}, {300, 5}};
    EXPECT_EQ(UiInputRouter::Nearest({0, 0}, {1, 0}, centres), 2);
    EXPECT_EQ(UiInputRouter::Nearest({0, 0}, {-1, 0}, centres), 3);
    EXPECT_EQ(UiInputRouter::Nearest({0, 0}, {0, 1}, centres), 1);
    EXPECT_EQ(UiInputRouter::Nearest({0, 0}, {0, -1}, centres), -1);
}

}  // namespace
}  // namespace hl
