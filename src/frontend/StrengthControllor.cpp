#include "frontend/ModuleLookup.h"
#include "frontend/StrengthControllor.h"

#include "core/GameController.h"
#include "core/RunSettings.h"
#include "frontend/GameUIManager.h"
#include "frontend/PropertyDisplayControllor.h"
#include "frontend/LoadingPage.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiTouchable.h"
#include "progress/AchievementCheckManager.h"
#include "progress/PlayerData.h"

namespace hl {

namespace {

}  // namespace

void StrengthControllor::Bind(const char* name, void (StrengthControllor::*handler)()) {
    GameObject* go = gameObject()->FindDeep(name);
    auto* t = go ? go->GetComponent<UiTouchable>() : nullptr;
    if (t) t->onClick.Add(this, handler);
    else Log::Error("Strength: the template has no button '{}'", name);
}

void StrengthControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    textStrengthCount = ModuleLookup::Label(root, "StrengthCount", "Strength");
    textRecover = ModuleLookup::Label(root, "RecoverText", "Strength");
    textHint = ModuleLookup::Label(root, "Hint", "Strength");
    textPrice = ModuleLookup::Label(root, "Price", "Strength");
    textConfirm = ModuleLookup::Label(root, "ConfirmText", "Strength");
    if (GameObject* buy = root->FindDeep("BuyButton")) {
        if (GameObject* t = buy->FindDeep("Text")) textBuy = t->GetComponent<UiLabel>();
    }
    goConfirm = root->FindDeep("Confirm");
    Bind("BuyButton", &StrengthControllor::BuyOnClick);
    Bind("ConfirmButton", &StrengthControllor::ConfirmOnClick);
    Bind("CancelButton", &StrengthControllor::CancelOnClick);
    Bind("CloseButton", &StrengthControllor::CloseOnClick);
    const RunSettings& s = RunSettings::Instance();
    if (textPrice) textPrice->text = std::to_string(s.strengthJewelPrice);
    if (textBuy) textBuy->text = "购买" + std::to_string(s.strengthBuyCount) + "点体力";
    if (textConfirm)
        textConfirm->text = "花费" + std::to_string(s.strengthJewelPrice) + "钻石购买" +
                            std::to_string(s.strengthBuyCount) + "点体力？";
}

void StrengthControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StrengthControllor::Show() {
    UIBoxBase::Show();
    PropertyDisplayControllor::ChangeLayer();
    shown_ = true;
    // In a run the only way here is a restart without stamina.
    pendingRestart = GameController::Instance() != nullptr;
    if (goConfirm) goConfirm->SetActive(false);
    const int strength = PlayerData::Instance().GetItemNum(PlayerData::ItemType::Strength);
    if (textHint) textHint->text = strength < 1 ? "体力不足，购买体力或等待恢复" : "体力可以购买，也会随时间恢复";
    CatchUp();
    if (tick_) StopRoutine(tick_);
    tick_ = StartRoutine(Tick());
}

void StrengthControllor::Hide() {
    shown_ = false;
    if (tick_) StopRoutine(tick_);
    tick_ = 0;
    UIBoxBase::Hide();
    PropertyDisplayControllor::ChangeLayer();
    if (ModuleManager* m = ModuleLookup::Current()) m->HideModule(UISceneModuleType::Strength);
}

void StrengthControllor::Back() {
    CloseOnClick();
}

void StrengthControllor::CloseOnClick() {
    if (!shown_) return;
    AudioManger::Play(SoundName::CloseBtClick);
    pendingRestart = false;
    Hide();
}

void StrengthControllor::CatchUp() {
    PlayerData& save = PlayerData::Instance();
    const int strength = save.GetItemNum(PlayerData::ItemType::Strength);
    const int64_t now = StrengthClock::NowTicks();
    const StrengthClock::CatchUp c = clock.CatchUpAt(strength, save.GetStrengthRecoverLT(), now);
    if (c.strength != strength) save.SetItemNum(PlayerData::ItemType::Strength, c.strength);
    if (c.stamp != save.GetStrengthRecoverLT()) save.SetStrengthRecoverLT(c.stamp);
    countDownTime = c.countDownTime;
    Refresh();
}

void StrengthControllor::TickOnce() {
    // The currency bar runs the stamina clock whenever it is up: this screen only shows its step, so
    // that a step pays one point and not one per screen.
    if (PropertyDisplayControllor* bar = PropertyDisplayControllor::Instance; bar && bar->IsTicking()) {
        countDownTime = bar->countDownTime;
        Refresh();
        return;
    }
    PlayerData& save = PlayerData::Instance();
    const int strength = save.GetItemNum(PlayerData::ItemType::Strength);
    if (strength >= clock.strengthRecoverLimit) {
        // At the cap the clock stands still from now on.
        save.SetStrengthRecoverLT(StrengthClock::NowTicks());
        countDownTime = clock.recoverTime;
        Refresh();
        return;
    }
    const StrengthClock::Tick t = clock.TickOnce(strength, countDownTime);
    countDownTime = t.countDownTime;
    if (t.stepDone) save.SetStrengthRecoverLT(StrengthClock::NowTicks());
    if (t.strength != strength) save.SetItemNum(PlayerData::ItemType::Strength, t.strength);
    Refresh();
}

Routine StrengthControllor::Tick() {
    // Real seconds: a run under this screen is paused, and the clock is the wall clock's anyway.
    while (true) {
        co_await WaitRealtime(1.0f);
        TickOnce();
    }
}

void StrengthControllor::Refresh() {
    const int strength = PlayerData::Instance().GetItemNum(PlayerData::ItemType::Strength);
    if (textStrengthCount)
        textStrengthCount->text = std::to_string(strength) + "/" + std::to_string(clock.strengthRecoverLimit);
    if (textRecover) {
        textRecover->text = strength >= clock.strengthRecoverLimit
                                ? "体力已满"
                                : StrengthClock::FormatCountDown(countDownTime) + " 后恢复" +
                                      std::to_string(clock.addStrengthEachTime) + "点体力";
    }
}

void StrengthControllor::BuyOnClick() {
    if (!shown_) return;
    AudioManger::Play(SoundName::ButtonClick);
    if (goConfirm) goConfirm->SetActive(true);
    else ConfirmOnClick();
}

void StrengthControllor::CancelOnClick() {
    AudioManger::Play(SoundName::CloseBtClick);
    if (goConfirm) goConfirm->SetActive(false);
}

void StrengthControllor::ConfirmOnClick() {
    if (!shown_) return;
    AudioManger::Play(SoundName::ButtonClick);
    if (goConfirm) goConfirm->SetActive(false);
    const RunSettings& s = RunSettings::Instance();
    PlayerData& save = PlayerData::Instance();
    if (save.GetItemNum(PlayerData::ItemType::Jewel) < s.strengthJewelPrice) {
        if (textHint) textHint->text = "钻石不足，需要" + std::to_string(s.strengthJewelPrice) + "钻石";
        return;
    }
    save.ReduceItemNum(PlayerData::ItemType::Jewel, s.strengthJewelPrice);
    save.AddItemNum(PlayerData::ItemType::Strength, s.strengthBuyCount);
    AchievementCheckManager::Instance().Check(AchievementType::Buy_Strength, s.strengthBuyCount);
    AchievementCheckManager::Instance().Check(AchievementType::Total_BuyJewel, s.strengthJewelPrice);
    Refresh();
    const bool restart = pendingRestart;
    pendingRestart = false;
    Hide();
    if (!restart) return;
    GameController* gc = GameController::Instance();
    if (!gc) return;
    // The restart that was waiting for stamina: it spends a point and reloads the run.
    if (LoadingPage::Ensure()) gc->RestartWithStrength();
}

}  // namespace hl
