/*
 * Fills one row of the list from the achievement table, the save data and the checker, and handles
 * its claim press. InitData is the centre: it has the parts looked up once, reads the slot afresh
 * and ends in SetGetState, which picks the visible groups. A press on a claimable row asks the
 * checker to pay and then runs InitData again whether or not it did. Disabling the row stops the
 * claim effect.
 */
#include "frontend/AchievementItem.h"

#include "data/AchievementData.h"
#include "frontend/ModuleLookup.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

#include <algorithm>
#include <cmath>

namespace hl {

namespace {

constexpr float kSecondBurstDelay = 0.05f;

// A missing group is logged and comes back null; ShowIf then passes over it.
GameObject* GroupOf(GameObject* root, const char* name) {
    GameObject* go = root->FindDeep(name);
    if (!go) Log::Error("AchievementItem: the template has no '{}'", name);
    return go;
}

void ShowIf(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetItemText(UiLabel* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void AchievementItem::FindParts() {
    // InitData calls this on each refresh; the flag keeps the click handler from being added
    // again, which would run one press several times.
    if (found_) return;
    found_ = true;
    GameObject* root = gameObject();
    goGetButton = GroupOf(root, "GetButton");
    IconImage = ModuleLookup::Part<UiSprite>(root, "Icon", "AchievementItem");
    progress = ModuleLookup::Part<UiSprite>(root, "ProgressBar", "AchievementItem");
    DescText = ModuleLookup::Part<UiLabel>(root, "Desc", "AchievementItem");
    ProgressText = ModuleLookup::Part<UiLabel>(root, "ProgressText", "AchievementItem");
    CoinCountText = ModuleLookup::Part<UiLabel>(root, "CoinCount", "AchievementItem");
    JewelCountText = ModuleLookup::Part<UiLabel>(root, "JewelCount", "AchievementItem");
    TitleText = ModuleLookup::Part<UiLabel>(root, "Title", "AchievementItem");
    TipText = ModuleLookup::Part<UiLabel>(root, "Tip", "AchievementItem");
    Particle1 = ModuleLookup::Part<ParticleSystem>(root, "Particle1", "AchievementItem");
    Particle2 = ModuleLookup::Part<ParticleSystem>(root, "Particle2", "AchievementItem");
    BeforeGet = GroupOf(root, "BeforeGet");
    NowGet = GroupOf(root, "NowGet");
    AfterGet = GroupOf(root, "AfterGet");
    ContentGO = GroupOf(root, "Content");
    if (goGetButton) {
        if (auto* t = goGetButton->GetComponent<UiTouchable>()) t->onClick.Add(this, &AchievementItem::GetOnClick);
        else Log::Error("AchievementItem: 'GetButton' has no UiTouchable");
    }
}

// The id given here holds only if index is outside the checker's list, since InitData otherwise
// replaces it.
void AchievementItem::Init(int id, int index) {
    achievementId = id;
    achievementIndex = index;
    InitData();
}

void AchievementItem::InitData() {
    FindParts();
    const AchievementData& table = AchievementData::Instance();
    PlayerData& save = PlayerData::Instance();
    AchievementCheckManager& checker = AchievementCheckManager::Instance();
    // The slot's id can change between calls, so it is read again before the table lookups.
    if (achievementIndex >= 0 && achievementIndex < static_cast<int>(checker.AchievementIds.size()))
        achievementId = checker.AchievementIds[static_cast<size_t>(achievementIndex)];
    achievementLevel = table.GetLevel(achievementId);
    if (IconImage) IconImage->sprite.SetName(table.GetIconName(achievementId));
    SetItemText(TitleText, table.GetTitleName(achievementId));
    SetItemText(DescText, table.GetDesc(achievementId));
    isCumulative = table.GetIsCumulative(achievementId);
    // Fractions are dropped: 4.9 towards a goal of 5 shows as 4/5.
    curNum = static_cast<int>(std::trunc(save.GetAchievementCurrentNum(achievementIndex)));
    targetNum = table.GetTargetNum(achievementId);
    // A running total may stand past the goal; the entry shows the goal reached.
    SetItemText(ProgressText, std::to_string(std::min(curNum, targetNum)) + "/" + std::to_string(targetNum));
    // 3 of 4 fills 0.75 and 12 of 10 is held at 1; a goal of 0 or less gives an empty bar and
    // avoids the division.
    if (progress)
        progress->fillAmount = targetNum > 0 ? std::clamp(static_cast<float>(curNum) / targetNum, 0.0f, 1.0f) : 0.0f;
    getState = checker.StateOf(achievementIndex);
    rewardIdArr = table.GetRewardIdArr(achievementId);
    rewardCountArr = table.GetRewardCountArr(achievementId);
    // The first count is shown as coins and the second as jewels; a shorter list shows x0 for what
    // it lacks.
    SetItemText(CoinCountText, "x" + std::to_string(rewardCountArr.size() > 0 ? rewardCountArr[0] : 0));
    SetItemText(JewelCountText, "x" + std::to_string(rewardCountArr.size() > 1 ? rewardCountArr[1] : 0));
    SetGetState(getState);
}

// The BeforeGet group is also on in the finished state, while Content is then off; in the
// claimable state NowGet replaces BeforeGet.
void AchievementItem::SetGetState(State state) {
    getState = state;
    ShowIf(BeforeGet, state != State::NowGet);
    ShowIf(NowGet, state == State::NowGet);
    ShowIf(AfterGet, state == State::AfterGet);
    ShowIf(ContentGO, state != State::AfterGet);
    if (TipText) TipText->gameObject()->SetActive(false);
}

void AchievementItem::GetOnClick() {
    AudioManger::Play(SoundName::ButtonClick);
    if (getState != State::NowGet) return;
    // The checker pays only while the slot still shows this level: a second press pays nothing.
    if (!AchievementCheckManager::Instance().Claim(achievementIndex, achievementId)) {
        // A refused claim means the row may be out of date, so it reads the slot again.
        InitData();
        return;
    }
    AudioManger::Play(SoundName::CashMachine);
    PlayClaimEffect();
    // The checker has the module refresh every entry and the badge; this entry may stand alone.
    InitData();
}

void AchievementItem::PlayClaimEffect() {
    if (Particle1) {
        Particle1->gameObject()->SetActive(true);
        Particle1->Play();
    }
    if (!Particle2) return;
    // Drops a burst still waiting from an earlier claim, so the delay starts over and the
    // particles play once.
    CancelInvoke("SecondBurst");
    Invoke("SecondBurst", kSecondBurstDelay, [this] {
        Particle2->gameObject()->SetActive(true);
        Particle2->Play();
    });
}

void AchievementItem::OnDisable() {
    // A delayed burst still waiting would otherwise switch Particle2 back on after the row is
    // disabled.
    CancelInvoke();
    // Being destroyed: the particles, children of this entry, are gone already.
    if (gameObject()->isDestroying()) return;
    if (Particle1) Particle1->gameObject()->SetActive(false);
    if (Particle2) Particle2->gameObject()->SetActive(false);
}

}  // namespace hl
