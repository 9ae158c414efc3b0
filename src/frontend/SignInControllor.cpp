#include "frontend/SignInControllor.h"

#include "data/ModelData.h"
#include "data/SignInData.h"
#include "frontend/GlobalConst.h"
#include "frontend/ModuleLookup.h"
#include "frontend/SignInItem.h"
#include "frontend/SignInRewardControllor.h"
#include "frontend/UIGuideControllor.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/host/CollectInfoEvent.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiTouchable.h"
#include "progress/GameClock.h"
#include "progress/PlayerData.h"

namespace hl {

namespace {

constexpr const char* kSignInItemTemplate = "SignInItem";

}  // namespace

void SignInControllor::Load(const Fields& fields) {
    fields.Get("ModelID", ModelID);
}

void SignInControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SignInControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    goSignInButton = root->FindDeep("SignInButton");
    if (auto* t = goSignInButton ? goSignInButton->GetComponent<UiTouchable>() : nullptr)
        t->onClick.Add(this, &SignInControllor::SignInOnClick);
    else
        Log::Error("SignIn: the template has no button 'SignInButton'");
    if (GameObject* close = root->FindDeep("CloseButton"))
        if (auto* t = close->GetComponent<UiTouchable>()) t->onClick.Add(this, &SignInControllor::CloseOnClick);
    GameObject* container = root->FindDeep("ItemContainer");
    ItemContainer = container ? container->transform() : nullptr;
    if (!ItemContainer) Log::Error("SignIn: the template has no 'ItemContainer'");
    SignInBtnText = ModuleLookup::Label(root, "SignInBtnText", "SignIn");
    TipText = ModuleLookup::Label(root, "TipText", "SignIn");

    PlayerData& save = PlayerData::Instance();
    nowTime = GameClock::NowTicks();
    state = SignInState::Evaluate(save.GetSignInTimes(), save.GetLastSignInDate(), nowTime);
    GlobalConst::IsSignIn = state.isSignIn;
    SignInCount = state.signInCount;
    DeltaDay = static_cast<float>(state.deltaDay);
    InitData();
    if (SignInBtnText) SignInBtnText->text = GlobalConst::IsSignIn ? kSignedText : kSignInText;
    bool hasGatling = false;
    for (int id : save.GetWeaponState())
        if (id / 100 == 6 && id % 100 > 0) hasGatling = true;
    if (TipText) TipText->text = hasGatling ? tipStr2 : tipStr1;
}

void SignInControllor::InitData() {
    if (!ItemContainer) return;
    if (!itemPool_) itemPool_ = PoolManager::Get("UIItemsPool");
    items_.assign(SignInData::kDays, nullptr);
    for (int day = 1; day <= SignInData::kDays; ++day) {
        const std::string name = kSignInItemTemplate + std::to_string(day);
        GameObject* go = ItemContainer->gameObject()->Find(name);
        if (!go && day < SignInData::kDays) {
            go = itemPool_ ? itemPool_->Spawn(kSignInItemTemplate, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                              ItemContainer)
                           : nullptr;
            if (!go) {
                Log::Error("SignIn: could not spawn '{}' from UIItemsPool", kSignInItemTemplate);
                continue;
            }
            go->name = name;
            go->transform()->SetParent(ItemContainer, false);
            go->transform()->SetLocalPosition(glm::vec3(-290.0f + 116.0f * static_cast<float>(day - 1), 75.0f, 0.0f));
            go->transform()->SetLocalScale(glm::vec3(1.0f));
        }
        SignInItem* item = go ? go->GetComponent<SignInItem>() : nullptr;
        if (!item) {
            Log::Error("SignIn: no day card '{}'", name);
            continue;
        }
        items_[day - 1] = item;
        item->Init(day);
        item->GetedReward(day <= SignInCount);
        if (day == SignInCount + 1 && !GlobalConst::IsSignIn) item->PlayParticleEffect(day);
    }
}

SignInItem* SignInControllor::Item(int day) const {
    if (day < 1 || day > static_cast<int>(items_.size())) return nullptr;
    return items_[day - 1];
}

void SignInControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
}

void SignInControllor::Hide() {
    shown_ = false;
    UIBoxBase::Hide();
    if (UIManager::Instance) UIManager::Instance->HideModule(UISceneModuleType::SignIn);
    // The tutorial hands over to the hub once the day's sign-in is out of the way.
    UIGuideControllor* guide = UIGuideControllor::Instance;
    if (!guide) return;
    if (GlobalConst::WeaponDetailGuideEnabled()) {
        guide->ShowBubbleTip(DirectionType::RightDown, UIGuideControllor::newWeaponTip1, {80, 80, 0});
        guide->Show(UIGuideType::MainInterfaceWeaponGuide);
    } else if (GlobalConst::LeftRoleGuideEnabled()) {
        guide->Show(UIGuideType::LeftRoleGuide);
    }
}

void SignInControllor::CloseOnClick() {
    if (!shown_) return;
    AudioManger::Play(SoundName::CloseBtClick);
    Hide();
}

void SignInControllor::SignInOnClick() {
    AudioManger::Play(SoundName::ButtonClick);
    if (GlobalConst::IsSignIn) return;
    const int count = state.NextCount();
    // The claim is marked done before anything is paid, so no second press can pay again.
    GlobalConst::IsSignIn = true;
    state.isSignIn = true;
    if (SignInItem* next = Item(SignInCount + 1)) next->StopParticleEffect();
    SignInCount = count;
    if (SignInRewardControllor* box = SignInRewardControllor::Instance) {
        box->InitData(count);
    } else {
        Log::Error("SignIn: no reward box; day {} is paid without it", count);
        SignInRewardControllor::Pay(count);
        SetSignIn();
    }
    PlayerData& save = PlayerData::Instance();
    save.SetSignInTimes(count);
    save.SetLastSignInDate(GameClock::FormatDateTime(nowTime));
    // One write for the rewards and the claim: a crash leaves both or neither.
    if (!save.SaveData()) Log::Error("SignIn: the claim could not be saved yet; it is kept for the next save");
    if (UIManager::Instance) UIManager::Instance->ShowModule(UISceneModuleType::SignInReward);
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::SignIn, {"用户连续签到天数", std::to_string(count)});
    Log::Info("sign-in: day {} claimed", count);
}

void SignInControllor::SetSignIn() {
    if (SignInItem* item = Item(SignInCount)) item->GetedReward(true);
    if (SignInBtnText) SignInBtnText->text = kSignedText;
    if (GlobalConst::IsSignIn && AudioManger::HasInstance()) {
        const int voiceId = ModelID < 100 ? ModelID * 100 + 1 : ModelID;
        const std::string voice = ModelData::Instance().GetZorvanSound(voiceId);
        if (!voice.empty()) AudioManger::Instance().PlaySoundByName(voice);
    }
}

void SignInControllor::FillReport(nlohmann::ordered_json& out) {
    if (!PlayerData::HasInstance()) return;
    PlayerData& save = PlayerData::Instance();
    auto& s = out["signIn"];
    s["count"] = save.GetSignInTimes();
    s["lastDate"] = save.GetLastSignInDate();
    // From the save and the clock, so a run that never saw the menus reports it too.
    s["claimedToday"] =
        SignInState::Evaluate(save.GetSignInTimes(), save.GetLastSignInDate(), GameClock::NowTicks()).isSignIn;
}

}  // namespace hl
