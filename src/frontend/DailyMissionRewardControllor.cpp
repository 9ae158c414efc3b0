/*
 * Shows a reward icon and amount in a box until its button or Back closes it. Init finds the parts
 * and has to run before InitData, which writes into them and skips those that were not found. The
 * amount is only displayed here: taking the reward plays a sound and hides the box, and pays
 * nothing.
 */
#include "frontend/DailyMissionRewardControllor.h"

#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"

namespace hl {

void DailyMissionRewardControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    if (GameObject* go = root->FindDeep("RewardIcon")) iconImage = go->GetComponent<UiSprite>();
    if (GameObject* go = root->FindDeep("RewardCount")) countText = go->GetComponent<UiLabel>();
    GameObject* button = root->FindDeep("GetButton");
    auto* t = button ? button->GetComponent<UiTouchable>() : nullptr;
    if (t) t->onClick.Add(this, &DailyMissionRewardControllor::GetOnClick);
    if (!iconImage || !countText || !t)
        Log::Error("DailyMissionReward: the template lacks one of RewardIcon, RewardCount, GetButton");
}

void DailyMissionRewardControllor::OnDestroy() {
    // Leaves the pointer alone when a newer box has already taken it.
    if (Instance == this) Instance = nullptr;
}

void DailyMissionRewardControllor::InitData(const std::string& iconName, int rewardCount) {
    if (iconImage) iconImage->sprite.SetName(iconName);
    if (countText) countText->text = "x" + std::to_string(rewardCount);
}

void DailyMissionRewardControllor::GetOnClick() {
    // shown_ is true only between Show and the start of Hide, so a second press neither repeats
    // the sound nor hides the box again.
    if (!shown_) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::CashMachine);
    Hide();
}

void DailyMissionRewardControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
}

void DailyMissionRewardControllor::Hide() {
    shown_ = false;
    UIBoxBase::Hide();
    if (UIManager::Instance) UIManager::Instance->HideModule(UISceneModuleType::DailyMissionReward);
}

void DailyMissionRewardControllor::Back() {
    // Back takes the same path as the button, with its sound and its guard.
    GetOnClick();
}

}  // namespace hl
