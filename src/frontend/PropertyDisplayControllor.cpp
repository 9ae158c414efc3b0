#include "frontend/ModuleLookup.h"
#include "frontend/PropertyDisplayControllor.h"

#include "frontend/EventLayerController.h"
#include "frontend/GameUIManager.h"
#include "frontend/MainInterfaceControllor.h"
#include "frontend/ModuleManager.h"
#include "frontend/ModuleTier.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/UiCanvas.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

#include <algorithm>
#include <functional>
#include <string>

namespace hl {

namespace {

constexpr const char* kCoinTweenId = "ChangeCoinId";
constexpr const char* kJewelTweenId = "ChangeJewelId";
constexpr float kCountDuration = 1.0f;
constexpr int kBarLayer = 5;

void SetLayerDeep(GameObject* go, int layer) {
    go->layer = layer;
    for (Transform* child : go->transform()->children()) SetLayerDeep(child->gameObject(), layer);
}

void SetBarText(UiLabel* label, int value) {
    if (label) label->text = std::to_string(value);
}

}  // namespace

void PropertyDisplayControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    transform()->SetLocalPosition(glm::vec3(0.0f));
    SetLayerDeep(root, kBarLayer);
    StrengthCountText = ModuleLookup::Label(root, "StrengthCount", "PropertyDisplay");
    StrengthRecoverCountTimeText = ModuleLookup::Label(root, "StrengthRecoverTime", "PropertyDisplay");
    CoinCountText = ModuleLookup::Label(root, "CoinCount", "PropertyDisplay");
    JewelCountText = ModuleLookup::Label(root, "JewelCount", "PropertyDisplay");
    auto bind = [root](const char* name, PropertyDisplayControllor* self,
                       void (PropertyDisplayControllor::*handler)()) {
        GameObject* go = root->FindDeep(name);
        auto* t = go ? go->GetComponent<UiTouchable>() : nullptr;
        if (t) t->onClick.Add(self, handler);
        else Log::Error("PropertyDisplay: the template has no button '{}'", name);
    };
    bind("ShopButton", this, &PropertyDisplayControllor::ShopOnClick);
    bind("JewelShopButton", this, &PropertyDisplayControllor::ShopOnClick);
    bind("StrengthButton", this, &PropertyDisplayControllor::StrengthOnClick);
    // Fitted from the first frame it is drawn in, not from its first LateUpdate.
    LateUpdate();
    InitStrengthRecover();
    InitData();
}

void PropertyDisplayControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    Tweens::Kill(kCoinTweenId);
    Tweens::Kill(kJewelTweenId);
}

void PropertyDisplayControllor::Show() {
    UIBoxBase::Show();
    // Hidden, the bar's tick stood still: catch up with the wall clock.
    InitStrengthRecover();
    InitData();
}

void PropertyDisplayControllor::Hide() {
    UIBoxBase::Hide();
    if (ModuleManager* m = ModuleLookup::Current()) m->HideModule(UISceneModuleType::PropertyDisplay);
}

StrengthClock PropertyDisplayControllor::Clock() const {
    StrengthClock c;
    c.recoverTime = recoverTime;
    c.addStrengthEachTime = addStrengthEachTime;
    c.strengthRecoverLimit = strengthRecoverLimit;
    return c;
}

namespace {
// The three panels span this much of the canvas at full size (left and right edge, around x = 0).
constexpr float kBarLeft = -85.0f;
constexpr float kBarRight = 385.0f;
constexpr float kEdgeGap = 10.0f;
constexpr float kTitleRoom = 270.0f;
// In front of a dialog's dimmed backdrop, which lies between the bar's panels and its numbers.
constexpr float kDialogZ = -0.3f;  // the back button and title ribbon at the left of a screen
}  // namespace

void PropertyDisplayControllor::FitToWidth(float width) {
    const float room = width - kTitleRoom - kEdgeGap;
    const float scale = std::min(1.0f, room / (kBarRight - kBarLeft));
    if (scale >= 1.0f) {
        transform()->SetLocalPosition(glm::vec3(0.0f, 0.0f, raisedZ_));
        transform()->SetLocalScale(glm::vec3(1.0f));
        return;
    }
    const float x = width * 0.5f - kEdgeGap - kBarRight * scale;
    transform()->SetLocalPosition(glm::vec3(x, 212.0f * (1.0f - scale), raisedZ_));
    transform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

std::optional<int> PropertyDisplayControllor::LayerForTouch(EventLayer touch) {
    switch (touch) {
        case EventLayer::UI:
        case EventLayer::FirstDialog:
        case EventLayer::SecondDialog:
        case EventLayer::ThirdDialog:
        case EventLayer::FourthDialog: {
            // The one layer of the touch layer's mask.
            const uint32_t mask = EventLayerMask(touch);
            for (int layer = 0; layer < 32; ++layer)
                if (mask & (1u << layer)) return layer;
            return std::nullopt;
        }
        default: return std::nullopt;
    }
}

std::optional<EventLayer> PropertyDisplayControllor::TouchUnderTheGuide() {
    ModuleManager* manager = ModuleLookup::Current();
    if (!manager || manager->curBoxType != UISceneModuleType::UIGuide) return std::nullopt;
    const UIBoxBase* guide = manager->Module(UISceneModuleType::UIGuide);
    if (!guide || guide->preBoxType == UISceneModuleType::UIGuide) return std::nullopt;
    return ModuleTier::Of(guide->preBoxType).touchLayer;
}

void PropertyDisplayControllor::ChangeLayer() {
    if (Instance) Instance->layerPending_ = true;
}

void PropertyDisplayControllor::ApplyLayer() {
    layerPending_ = false;
    const EventLayerController* events = EventLayerController::Instance;
    EventLayer touch = events ? events->eventLayer() : EventLayer::UI;
    // Under a tutorial step the bar goes with the screen the step stands over.
    if (touch == EventLayer::Guide) touch = TouchUnderTheGuide().value_or(touch);
    const std::optional<int> layer = LayerForTouch(touch);
    if (layer && gameObject()->layer != *layer) SetLayerDeep(gameObject(), *layer);
    // On a dialog's layer the bar is drawn with the dialog's dimmed backdrop: it comes in front of it.
    onDialog_ = layer && touch != EventLayer::UI;
    ApplyDepth();
}

void PropertyDisplayControllor::ApplyDepth() {
    // Under a tutorial step the bar is dimmed with the rest: not in front of the step's backdrop.
    raisedZ_ = onDialog_ && !underGuide_ ? kDialogZ : 0.0f;
    glm::vec3 p = transform()->localPosition();
    p.z = raisedZ_;
    transform()->SetLocalPosition(p);
}

void PropertyDisplayControllor::LateUpdate() {
    if (layerPending_) ApplyLayer();
    const bool underGuide = TouchUnderTheGuide().has_value();
    if (underGuide != underGuide_) {
        underGuide_ = underGuide;
        ApplyDepth();
    }
    if (const auto width = UiCanvas::NewWidth(fittedWidth_)) FitToWidth(*width);
}

void PropertyDisplayControllor::InitData() {
    PlayerData& save = PlayerData::Instance();
    ChangeStrength(save.GetItemNum(PlayerData::ItemType::Strength));
    Tweens::Kill(kCoinTweenId);
    Tweens::Kill(kJewelTweenId);
    coinCount = save.GetItemNum(PlayerData::ItemType::Coin);
    jewelCount = save.GetItemNum(PlayerData::ItemType::Jewel);
    SetBarText(CoinCountText, coinCount);
    SetBarText(JewelCountText, jewelCount);
}

void PropertyDisplayControllor::InitStrengthRecover() {
    PlayerData& save = PlayerData::Instance();
    const int strength = save.GetItemNum(PlayerData::ItemType::Strength);
    const StrengthClock::CatchUp c =
        Clock().CatchUpAt(strength, save.GetStrengthRecoverLT(), StrengthClock::NowTicks());
    countDownTime = c.countDownTime;
    if (c.stamp != save.GetStrengthRecoverLT()) save.SetStrengthRecoverLT(c.stamp);
    // The stamp is stored first: the change event below must not restart the step it just set.
    if (c.ticking) StartTick();
    else StopTick();
    if (c.strength != strength) save.SetItemNum(PlayerData::ItemType::Strength, c.strength);
    ChangeStrength(c.strength);
}

void PropertyDisplayControllor::ChangeStrength(int strength) {
    strengthCount = strength;
    SetBarText(StrengthCountText, strength);
    const bool below = strength < strengthRecoverLimit;
    if (StrengthRecoverCountTimeText) StrengthRecoverCountTimeText->gameObject()->SetActive(below);
    CheckStrength(strength);
    ShowCountDown();
}

void PropertyDisplayControllor::CheckStrength(int strength) {
    if (strength < strengthRecoverLimit) {
        if (!IsTicking()) {
            countDownTime = recoverTime;
            StartTick();
        }
        return;
    }
    if (IsTicking()) {
        StopTick();
        // At the cap the clock stands still; the next step counts from the moment stamina drops.
        PlayerData::Instance().SetStrengthRecoverLT(StrengthClock::NowTicks());
    }
}

void PropertyDisplayControllor::StrengthRecoverCountDown() {
    PlayerData& save = PlayerData::Instance();
    const int strength = save.GetItemNum(PlayerData::ItemType::Strength);
    const StrengthClock::Tick t = Clock().TickOnce(strength, countDownTime);
    countDownTime = t.countDownTime;
    if (t.stepDone) save.SetStrengthRecoverLT(StrengthClock::NowTicks());
    // The change event refreshes the numbers (and stops the tick at the cap).
    if (t.strength != strength) save.SetItemNum(PlayerData::ItemType::Strength, t.strength);
    ShowCountDown();
}

void PropertyDisplayControllor::ShowCountDown() {
    if (StrengthRecoverCountTimeText) StrengthRecoverCountTimeText->text = StrengthClock::FormatCountDown(countDownTime);
}

bool PropertyDisplayControllor::IsTicking() const {
    return ticking_;
}

void PropertyDisplayControllor::StartTick() {
    ticking_ = true;
    // Hidden, the bar keeps the clock's state; the routine runs while it is up.
    if (gameObject()->activeInHierarchy() && !(tick_ && IsRoutineRunning(tick_))) tick_ = StartRoutine(Tick());
}

void PropertyDisplayControllor::StopTick() {
    ticking_ = false;
    if (tick_) StopRoutine(tick_);
    tick_ = 0;
}

Routine PropertyDisplayControllor::Tick() {
    // Real seconds: the clock is the wall clock's, also under a paused run.
    while (true) {
        co_await WaitRealtime(1.0f);
        StrengthRecoverCountDown();
    }
}

void PropertyDisplayControllor::RefreshUpgradeCounts() {
    // The hub keeps its badge while a screen is over it (the shop, a reward), so it is refreshed
    // whether or not it is in front: going back to it shows the count for the coins there are now.
    if (MainInterfaceControllor* hub = MainInterfaceControllor::Instance) hub->SetUpgradeCount();
}

void PropertyDisplayControllor::ChangeCoin(int coin) {
    RefreshUpgradeCounts();
    Tweens::Kill(kCoinTweenId);
    Tweens::Int(coinCount, coin, kCountDuration,
                [this](int v) {
                    coinCount = v;
                    SetBarText(CoinCountText, v);
                })
        .SetId(kCoinTweenId)
        .SetUnscaled();
}

void PropertyDisplayControllor::ChangeJewel(int jewel) {
    RefreshUpgradeCounts();
    Tweens::Kill(kJewelTweenId);
    Tweens::Int(jewelCount, jewel, kCountDuration,
                [this](int v) {
                    jewelCount = v;
                    SetBarText(JewelCountText, v);
                })
        .SetId(kJewelTweenId)
        .SetUnscaled();
}

void PropertyDisplayControllor::OnEnable() {
    if (ticking_) StartTick();
    if (subscribed_) return;
    PlayerData& save = PlayerData::Instance();
    save.StrengthChangeEvent.Add(this, &PropertyDisplayControllor::ChangeStrength);
    save.CoinChangeEvent.Add(this, &PropertyDisplayControllor::ChangeCoin);
    save.JewelChangeEvent.Add(this, &PropertyDisplayControllor::ChangeJewel);
    subscribed_ = true;
}

void PropertyDisplayControllor::OnDisable() {
    if (tick_) StopRoutine(tick_);
    tick_ = 0;
    if (!subscribed_) return;
    PlayerData& save = PlayerData::Instance();
    save.StrengthChangeEvent.Remove(this, &PropertyDisplayControllor::ChangeStrength);
    save.CoinChangeEvent.Remove(this, &PropertyDisplayControllor::ChangeCoin);
    save.JewelChangeEvent.Remove(this, &PropertyDisplayControllor::ChangeJewel);
    subscribed_ = false;
}

void PropertyDisplayControllor::OnApplicationPause(bool paused) {
    if (!paused) InitStrengthRecover();
}

void PropertyDisplayControllor::ShopOnClick() {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
    if (ModuleManager* m = ModuleLookup::Current()) m->ShowModule(UISceneModuleType::Shop);
}

void PropertyDisplayControllor::StrengthOnClick() {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
    if (ModuleManager* m = ModuleLookup::Current()) m->ShowModule(UISceneModuleType::Strength);
}

}  // namespace hl
