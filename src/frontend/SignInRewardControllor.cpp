#include "frontend/SignInRewardControllor.h"

#include "combat/WeaponData.h"
#include "data/IDTool.h"
#include "data/ModelData.h"
#include "data/RewardData.h"
#include "frontend/SignInControllor.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"

namespace hl {

namespace {

// Reported when a claim hands over a character: the owned count, as the character screen reports it.
constexpr int kRoleCountAchievement = 3;

}  // namespace

bool SignInRewardControllor::Holds(const std::vector<int>& ids, int id) {
    for (int owned : ids)
        if (IDTool::GetModelType(owned) == IDTool::GetModelType(id) && IDTool::GetModelLevel(owned) > 0) return true;
    return false;
}

SignInRewardControllor::Shown SignInRewardControllor::Resolve(const SignInData::Reward& reward,
                                                              const std::vector<int>& models,
                                                              const std::vector<int>& weapons) {
    Shown s;
    const bool held = reward.grantId != 0 && Holds(reward.isWeapon ? weapons : models, reward.grantId);
    if (reward.grantId == 0 || held) {
        const RewardData& table = RewardData::Instance();
        s.grant = Shown::Grant::Item;
        s.id = reward.rewardId;
        s.icon = table.GetIconName(reward.rewardId);
        s.name = table.GetName(reward.rewardId);
        s.item = table.GetItemType(reward.rewardId);
        s.count = reward.count;
        s.countText = "+" + std::to_string(reward.count);
        return s;
    }
    s.id = reward.grantId;
    s.count = 1;
    s.countText = "+1";
    if (reward.isWeapon) {
        s.grant = Shown::Grant::Weapon;
        s.icon = WeaponData::Instance().GetSpriteName(reward.grantId);
        s.name = WeaponData::Instance().GetWeaponName(reward.grantId);
    } else {
        s.grant = Shown::Grant::Model;
        s.icon = ModelData::Instance().GetPlayerIcon(reward.grantId);
        s.name = ModelData::Instance().GetName(reward.grantId);
    }
    return s;
}

void SignInRewardControllor::PlaceIcon(UiSprite* icon, const Shown& shown) {
    if (!icon) return;
    icon->sprite.SetName(shown.icon);
    glm::vec3 scale(1.0f);
    if (shown.grant == Shown::Grant::Weapon) scale = glm::vec3(1.7f, 0.65f, 1.0f);
    else if (shown.grant == Shown::Grant::Model) scale = glm::vec3(1.2f, 1.2f, 1.0f);
    if (shown.icon == "coin_icon" || shown.icon == "jewel_icon") scale = glm::vec3(1.0f);
    icon->transform()->SetLocalScale(scale);
}

void SignInRewardControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    Contents.clear();
    iconImages.clear();
    countTexts.clear();
    for (int i = 0;; ++i) {
        GameObject* slot = root->FindDeep("Content" + std::to_string(i));
        if (!slot) break;
        GameObject* icon = slot->FindDeep("IconImage");
        GameObject* count = slot->FindDeep("CountText");
        Contents.push_back(slot);
        iconImages.push_back(icon ? icon->GetComponent<UiSprite>() : nullptr);
        countTexts.push_back(count ? count->GetComponent<UiLabel>() : nullptr);
        if (!icon || !count) Log::Error("SignInReward: 'Content{}' needs the children 'IconImage' and 'CountText'", i);
        slot->SetActive(false);
    }
    if (Contents.empty()) Log::Error("SignInReward: the template has no 'Content0'");
    GameObject* hint = root->FindDeep("RewardHint");
    textRewardHint = hint ? hint->GetComponent<UiLabel>() : nullptr;
    if (!textRewardHint) Log::Error("SignInReward: the template has no 'RewardHint' label");
    GameObject* get = root->FindDeep("GetButton");
    if (auto* t = get ? get->GetComponent<UiTouchable>() : nullptr)
        t->onClick.Add(this, &SignInRewardControllor::GetOnClick);
    else
        Log::Error("SignInReward: the template has no button 'GetButton'");
}

void SignInRewardControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::vector<SignInRewardControllor::Shown> SignInRewardControllor::Pay(int day) {
    PlayerData& save = PlayerData::Instance();
    std::vector<int> models = save.GetModelState();
    std::vector<int> weapons = save.GetWeaponState();
    const auto rewards = SignInData::Instance().GetRewards(day);
    if (rewards.empty()) Log::Error("SignInReward: day {} of Data/SignInData has no reward", day);
    std::vector<Shown> paid;
    bool newCharacter = false;
    for (const SignInData::Reward& r : rewards) {
        const Shown s = Resolve(r, models, weapons);
        switch (s.grant) {
            case Shown::Grant::Item: save.AddItemNum(s.item, s.count); break;
            case Shown::Grant::Model:
                save.UpdateModelState(s.id);
                models = save.GetModelState();
                newCharacter = true;
                break;
            case Shown::Grant::Weapon:
                save.UpdateWeaponState(s.id);
                weapons = save.GetWeaponState();
                break;
        }
        paid.push_back(s);
    }
    if (newCharacter && PlayerData::links().achievementCheck)
        PlayerData::links().achievementCheck(kRoleCountAchievement, static_cast<int>(models.size()));
    return paid;
}

void SignInRewardControllor::InitData(int day) {
    index = day;
    const SignInData& table = SignInData::Instance();
    rewardIdArr = table.GetRewardIdArr(day);
    rewardCountArr = table.GetRewardCountArr(day);
    rewardTypeArr = table.GetRewardType(day);
    PlayerData& save = PlayerData::Instance();
    modelState = save.GetModelState();
    weaponState = save.GetWeaponState();
    for (GameObject* slot : Contents) slot->SetActive(false);
    const std::vector<Shown> paid = Pay(day);
    std::string hint = kHintStart;
    for (size_t i = 0; i < paid.size(); ++i) {
        const Shown& s = paid[i];
        if (i < Contents.size()) {
            Contents[i]->SetActive(true);
            PlaceIcon(iconImages[i], s);
            if (countTexts[i]) countTexts[i]->text = s.countText;
        } else {
            Log::Error("SignInReward: day {} has {} rewards and the box {} slots", day, paid.size(), Contents.size());
        }
        if (i) hint += "、";
        hint += s.name + "x" + std::to_string(s.count);
    }
    if (textRewardHint) textRewardHint->text = hint;
}

void SignInRewardControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
}

void SignInRewardControllor::Hide() {
    shown_ = false;
    UIBoxBase::Hide();
    if (UIManager::Instance) UIManager::Instance->HideModule(UISceneModuleType::SignInReward);
}

void SignInRewardControllor::GetOnClick() {
    if (!shown_) return;
    AudioManger::Play(SoundName::ButtonClick);
    Hide();
    if (SignInControllor::Instance) SignInControllor::Instance->Hide();
    AudioManger::Play(SoundName::CashMachine);
    if (SignInControllor::Instance) SignInControllor::Instance->SetSignIn();
}

}  // namespace hl
