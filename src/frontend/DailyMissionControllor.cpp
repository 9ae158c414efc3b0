/*
 * Fills the two mission entries from the checker's data and gives the hub the number of entries
 * whose reward can be claimed. Init wires the template, prepares the checker and then runs
 * InitData and SetData; Show repeats only SetData, so opening the screen does not decide the day
 * again. curMissionIds is a copy of the checker's list, so after a change to that list it has to
 * be copied again before SetData, as DailyMissionItem does after a claim.
 */
#include "frontend/DailyMissionControllor.h"

#include "frontend/DailyMissionItem.h"
#include "frontend/MainInterfaceControllor.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/host/ADInterface.h"
#include "platform/ui/UiTouchable.h"
#include "progress/DailyMissionCheckManager.h"

namespace hl {

void DailyMissionControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    auto item = [&](const char* name) {
        GameObject* go = root->FindDeep(name);
        DailyMissionItem* it = go ? go->GetComponent<DailyMissionItem>() : nullptr;
        if (!it) Log::Error("DailyMission: the template has no mission entry '{}'", name);
        return it;
    };
    item1 = item("Item1");
    item2 = item("Item2");
    if (GameObject* go = root->FindDeep("CloseButton")) {
        if (auto* t = go->GetComponent<UiTouchable>()) t->onClick.Add(this, &DailyMissionControllor::CloseBtnOnClick);
    } else {
        Log::Error("DailyMission: the template has no 'CloseButton'");
    }
    DailyMissionCheckManager::Instance().Init();
    InitData();
    SetData();
}

void DailyMissionControllor::OnDestroy() {
    // Another screen may have taken Instance in its own Init by now; only the current holder may
    // clear it.
    if (Instance == this) Instance = nullptr;
}

void DailyMissionControllor::InitData() {
    DailyMissionCheckManager& checker = DailyMissionCheckManager::Instance();
    checker.InitDay();
    curMissionIds = checker.CurMissionId;
}

void DailyMissionControllor::SetData() {
    // Guarantees two slots before they are indexed: {7} becomes {7, 0}, and a longer list loses
    // its tail.
    curMissionIds.resize(2, 0);
    if (item1) item1->SetData(curMissionIds[0]);
    if (item2) item2->SetData(curMissionIds[1]);
    SetTipsCount();
}

// Counts from the state each entry stored in its last SetData, so both entries must be filled
// first. One claimable and one finished mission give 1.
void DailyMissionControllor::SetTipsCount() {
    int count = 0;
    for (DailyMissionItem* it : {item1, item2})
        if (it && it->getState == DailyMissionItem::State::CanGet) ++count;
    if (MainInterfaceControllor::Instance) MainInterfaceControllor::Instance->SetTaskCount(count);
}

void DailyMissionControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
    SetData();
    ADInterface::SendPointType(ADPointType::DailyMissionStart);
}

void DailyMissionControllor::Hide() {
    // Cleared before anything else, so a further Back or close press returns early.
    shown_ = false;
    UIBoxBase::Hide();
    if (UIManager::Instance) UIManager::Instance->HideModule(UISceneModuleType::DailyMission);
    ADInterface::SendPointType(ADPointType::DailyMissionEnd);
}

void DailyMissionControllor::Back() {
    if (!shown_) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
    Hide();
}

void DailyMissionControllor::CloseBtnOnClick() {
    if (!shown_) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::CloseBtClick);
    Hide();
}

}  // namespace hl
