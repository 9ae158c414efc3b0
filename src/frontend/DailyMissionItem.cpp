/*
 * Shows one mission in the parts of its template and turns a press of the bright button into a
 * claim. FindParts looks the parts up once, from Awake or from the first SetData, whichever comes
 * first; SetData then takes the checker's row and state and writes the parts from them. GetOnClick
 * claims through the checker, then refreshes the whole screen through DailyMissionControllor, or
 * just this entry when there is no screen.
 */
#include "frontend/DailyMissionItem.h"

#include "frontend/DailyMissionControllor.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"

#include <algorithm>

namespace hl {

namespace {
}  // namespace

std::string DailyMissionItem::RewardText(int amount) {
    return amount < 1000 ? "x" + std::to_string(amount) : std::to_string(amount);
}

void DailyMissionItem::Awake() {
    FindParts();
}

void DailyMissionItem::FindParts() {
    // A second run would add GetOnClick to the button again, so one press would call it twice. The
    // flag is set before the lookups, so an incomplete template is also reported just once.
    if (found_) return;
    found_ = true;
    GameObject* root = gameObject();
    auto sprite = [&](const char* name) {
        GameObject* go = root->FindDeep(name);
        return go ? go->GetComponent<UiSprite>() : nullptr;
    };
    // Takes a parent because both buttons have a child called "Text", which a search from the root
    // could not tell apart. A missing parent gives a null label.
    auto label = [&](GameObject* parent, const char* name) {
        GameObject* go = parent ? parent->FindDeep(name) : nullptr;
        return go ? go->GetComponent<UiLabel>() : nullptr;
    };
    missionIconImage = sprite("MissionIcon");
    rewardTypeImage = sprite("RewardIcon");
    progressBar = sprite("ProgressFill");
    descText = label(root, "DescText");
    rewardCount = label(root, "RewardCount");
    countText = label(root, "CountText");
    lightBtnGo = root->FindDeep("LightButton");
    grayBtnGo = root->FindDeep("GrayButton");
    btnText = label(lightBtnGo, "Text");
    grayBtnText = label(grayBtnGo, "Text");
    TipText = root->FindDeep("TipText");
    // TipText is left out of this check: SetData only hides it, and does without it when it is
    // absent.
    if (!missionIconImage || !rewardTypeImage || !progressBar || !descText || !rewardCount || !countText ||
        !lightBtnGo || !grayBtnGo || !btnText || !grayBtnText)
        Log::Error("DailyMissionItem '{}': the template lacks one of MissionIcon, RewardIcon, ProgressFill, DescText, "
                   "RewardCount, CountText, LightButton/Text, GrayButton/Text",
                   root->name);
    UiTouchable* t = lightBtnGo ? lightBtnGo->GetComponent<UiTouchable>() : nullptr;
    if (t) t->onClick.Add(this, &DailyMissionItem::GetOnClick);
}

void DailyMissionItem::SetData(int id) {
    // Lets the screen fill an entry whose Awake has not run yet.
    FindParts();
    missionId = id;
    const DailyMissionCheckManager& checker = DailyMissionCheckManager::Instance();
    const DailyMissionDataStruct* row = checker.Row(id);
    // A copy, so the entry keeps these values until the next SetData. Without a row it is a
    // default struct, which the lines below can read without a null check.
    itemData = row ? *row : DailyMissionDataStruct{};
    getState = checker.StateOf(id);
    if (TipText) TipText->SetActive(false);
    if (descText) descText->text = row ? itemData.missionDes : "今日任务暂未开放";
    if (rewardCount) {
        rewardCount->text = row ? RewardText(itemData.missionRewardCount) : "";
        // From 100 upwards the label sits 5 units further left: 99 is placed at x = -5, 100 at x =
        // -10.
        rewardCount->transform()->SetLocalPosition(itemData.missionRewardCount >= 100 ? glm::vec3(-10, -26, 0)
                                                                                      : glm::vec3(-5, -26, 0));
    }
    if (countText)
        countText->text = row ? std::to_string(itemData.missionCurCount) + "/" + std::to_string(itemData.missionTarget)
                              : "";
    if (missionIconImage && row) missionIconImage->sprite.SetName(itemData.icon);
    if (rewardTypeImage) rewardTypeImage->sprite.SetName(itemData.missionRewardType == 1 ? "coin_icon" : "jewel_icon");
    // Cast before dividing, since integer division would turn 3/10 into 0 instead of 0.3. The
    // clamp keeps 12/10 at a full bar while the label still reads 12/10, and a target of zero or
    // less gives an empty bar without a division.
    if (progressBar)
        progressBar->fillAmount = itemData.missionTarget > 0
                                      ? std::clamp(static_cast<float>(itemData.missionCurCount) /
                                                       static_cast<float>(itemData.missionTarget),
                                                   0.0f, 1.0f)
                                      : 0.0f;
    // Exactly one of the two buttons is active after this, and only the bright one has a click
    // handler.
    const bool canGet = getState == State::CanGet;
    if (lightBtnGo) lightBtnGo->SetActive(canGet);
    if (grayBtnGo) grayBtnGo->SetActive(!canGet);
    if (btnText) btnText->text = "领 取";
    if (grayBtnText)
        grayBtnText->text = getState == State::HasGot ? "已 完 成" : getState == State::Lock ? "未 开 放" : "领 取";
}

void DailyMissionItem::GetOnClick() {
    AudioManger::Play(SoundName::ButtonClick);
    // The checker's own state decides, so a second press of the same claim pays nothing.
    if (DailyMissionCheckManager::Instance().StateOf(missionId) != State::CanGet) return;
    AudioManger::Play(SoundName::CashMachine);
    if (!DailyMissionCheckManager::Instance().Claim(missionId)) return;
    if (DailyMissionControllor::Instance) {
        // The claim may have changed the checker's list, so the screen's copy is renewed before
        // SetData hands the ids out. That call refills this entry too, possibly with another
        // missionId, and updates the badge.
        DailyMissionControllor::Instance->curMissionIds = DailyMissionCheckManager::Instance().CurMissionId;
        DailyMissionControllor::Instance->SetData();
    } else {
        SetData(missionId);
    }
}

}  // namespace hl
