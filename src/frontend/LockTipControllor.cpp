/*
 * Shows a notice that says whether the endless mode is open, and closes it from either button or
 * the back key. Init finds the parts and ties both buttons to CloseOnClick; Show works the text
 * and icon out again from the saved progress each time, and Hide reports the closing to a module
 * manager. The box can be used in the menu and in the game scene, so Hide looks for the manager of
 * either.
 */
#include "frontend/LockTipControllor.h"

#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/UIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

namespace hl {

bool LockTipControllor::EndlessUnlocked() {
    return PlayerData::Instance().GetCurrentChallengeLevel() >= GlobalConst::UnlockWujinLevel;
}

void LockTipControllor::Init() {
    Instance = this;
    GameObject* root = gameObject();
    if (GameObject* go = root->FindDeep("Notice")) textNotice = go->GetComponent<UiLabel>();
    if (GameObject* go = root->FindDeep("LockIcon")) imageLock = go->GetComponent<UiSprite>();
    if (!textNotice) Log::Error("LockTip: the template has no 'Notice' label");
    for (const char* name : {"CloseButton", "OkButton"}) {
        GameObject* go = root->FindDeep(name);
        auto* t = go ? go->GetComponent<UiTouchable>() : nullptr;
        if (t) t->onClick.Add(this, &LockTipControllor::CloseOnClick);
        else Log::Error("LockTip: the template has no button '{}'", name);
    }
}

void LockTipControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void LockTipControllor::SetNotice(bool unlocked) {
    // The unlock level is compared with the challenge level, so the locked text names the level
    // before it: with an unlock level of 11 it would ask the player to pass level 10.
    if (textNotice) {
        textNotice->text = unlocked ? "恭喜！无尽模式已解锁\n在主页点击无尽模式，挑战你的最高分"
                                    : "无尽模式尚未解锁\n通过第" + std::to_string(GlobalConst::UnlockWujinLevel - 1) +
                                          "关后开放";
    }
    if (imageLock) imageLock->sprite.SetName(unlocked ? "ui_unlock" : "ui_lock");
}

void LockTipControllor::Show() {
    UIBoxBase::Show();
    shown_ = true;
    SetNotice(EndlessUnlocked());
}

void LockTipControllor::Hide() {
    // Cleared first, so a further press or back key is dropped in CloseOnClick until the next
    // Show.
    shown_ = false;
    UIBoxBase::Hide();
    // The game scene's manager is preferred when both exist; with neither, the box just hides
    // itself. The casts give both branches of the conditional one common type.
    ModuleManager* m = GameUIManager::Instance ? static_cast<ModuleManager*>(GameUIManager::Instance)
                                               : static_cast<ModuleManager*>(UIManager::Instance);
    if (m) m->HideModule(UISceneModuleType::LockTip);
}

void LockTipControllor::CloseOnClick() {
    if (!shown_) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::CloseBtClick);
    Hide();
}

void LockTipControllor::Back() {
    CloseOnClick();
}

}  // namespace hl
