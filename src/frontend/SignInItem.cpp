#include "frontend/SignInItem.h"

#include "data/SignInData.h"
#include "frontend/SignInRewardControllor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "progress/PlayerData.h"

#include <string>

namespace hl {

namespace {

void Activate(GameObject* go, bool on) {
    if (!go) return;
    go->SetActive(on);
    if (auto* ps = go->GetComponent<ParticleSystem>()) {
        if (on) ps->Play();
        else ps->Stop();
    }
}

}  // namespace

void SignInItem::Awake() {
    FindParts();
}

void SignInItem::FindParts() {
    if (found_) return;
    found_ = true;
    GameObject* root = gameObject();
    GameObject* title = root->FindDeep("TitleText");
    TitleText = title ? title->GetComponent<UiLabel>() : nullptr;
    for (int i = 0;; ++i) {
        GameObject* icon = root->FindDeep("Icon" + std::to_string(i));
        GameObject* count = root->FindDeep("Count" + std::to_string(i));
        if (!icon || !count) break;
        IconImages.push_back(icon->GetComponent<UiSprite>());
        CountTexts.push_back(count->GetComponent<UiLabel>());
    }
    GetedImage = root->FindDeep("GetedImage");
    ParticleEffect0 = root->FindDeep("ParticleEffect0");
    ParticleEffect1 = root->FindDeep("ParticleEffect1");
    ParticleEffect2 = root->FindDeep("ParticleEffect2");
    if (!TitleText || IconImages.empty() || !GetedImage || !ParticleEffect0)
        Log::Error("SignInItem '{}': needs 'TitleText', 'Icon0'/'Count0', 'GetedImage' and 'ParticleEffect0'",
                   root->name);
}

void SignInItem::Init(int day) {
    FindParts();
    index = day;
    const SignInData& table = SignInData::Instance();
    if (TitleText) TitleText->text = table.GetTitle(day);
    PlayerData& save = PlayerData::Instance();
    const std::vector<int> models = save.GetModelState();
    const std::vector<int> weapons = save.GetWeaponState();
    const auto rewards = table.GetRewards(day);
    for (size_t i = 0; i < IconImages.size(); ++i) {
        const bool used = i < rewards.size();
        if (IconImages[i]) IconImages[i]->gameObject()->SetActive(used);
        if (CountTexts[i]) CountTexts[i]->gameObject()->SetActive(used);
        if (!used) continue;
        const auto shown = SignInRewardControllor::Resolve(rewards[i], models, weapons);
        SignInRewardControllor::PlaceIcon(IconImages[i], shown);
        if (CountTexts[i]) CountTexts[i]->text = shown.countText;
    }
    if (rewards.size() > IconImages.size())
        Log::Error("SignInItem: day {} has {} rewards and the card {} slots", day, rewards.size(), IconImages.size());
    StopParticleEffect();
}

void SignInItem::GetedReward(bool flag) {
    if (GetedImage) GetedImage->SetActive(flag);
}

bool SignInItem::geted() const {
    return GetedImage && GetedImage->activeSelf();
}

void SignInItem::PlayParticleEffect(int day) {
    Activate(ParticleEffect0, true);
    if (day == SignInData::kDays) {
        Activate(ParticleEffect1, true);
        Activate(ParticleEffect2, true);
    }
}

void SignInItem::StopParticleEffect() {
    Activate(ParticleEffect0, false);
    Activate(ParticleEffect1, false);
    Activate(ParticleEffect2, false);
}

}  // namespace hl
