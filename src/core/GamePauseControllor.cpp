#include "core/GamePauseControllor.h"

#include "core/GameController.h"
#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/SceneChange.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/host/ADInterface.h"
#include "platform/host/CollectInfoEvent.h"
#include "platform/ui/UiTouchable.h"
#include "progress/PlayerData.h"

namespace hl {

namespace {
void PauseClick() {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
}
}  // namespace

void GamePauseControllor::Bind(const char* name, void (GamePauseControllor::*handler)()) {
    if (GameObject* b = gameObject()->FindDeep(name)) {
        if (auto* t = b->GetComponent<UiTouchable>()) t->onClick.Add(this, handler);
        else Log::Error("GamePause: '{}' has no UiTouchable", name);
    } else {
        Log::Error("GamePause: the template has no '{}'", name);
    }
}

void GamePauseControllor::Init() {
    Instance = this;
    Bind("ContinueButton", &GamePauseControllor::ContinueOnClick);
    Bind("RestartButton", &GamePauseControllor::RestartOnClick);
    Bind("MenuButton", &GamePauseControllor::BackToMenuOnClick);
}

void GamePauseControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GamePauseControllor::Show() {
    UIBoxBase::Show();
    if (GameController* gc = GameController::Instance()) gc->PauseGame();
    ADInterface::SendPointType(ADPointType::Pause);
}

void GamePauseControllor::Hide() {
    UIBoxBase::Hide();
    if (GameUIManager* ui = GameUIManager::Instance) {
        ui->HideModule(UISceneModuleType::GamePause);
        // The run goes on after the countdown; without one it goes on at once.
        if (ui->Module(UISceneModuleType::GameResume)) ui->ShowModule(UISceneModuleType::GameResume);
        else if (GameController* gc = GameController::Instance()) gc->ResumeGame();
    }
}

void GamePauseControllor::ContinueOnClick() {
    if (leaving_) return;
    PauseClick();
    Hide();
}

void GamePauseControllor::Back() {
    ContinueOnClick();
}

void GamePauseControllor::RestartOnClick() {
    if (leaving_) return;
    PauseClick();
    GameController* gc = GameController::Instance();
    if (!gc) {
        Log::Error("GamePause: no GameController to restart the run");
        return;
    }
    // With stamina the restart reloads the scene, which needs the loading page; without, the stamina
    // screen opens over this menu and runs the restart once stamina has been bought.
    const bool hasStrength = PlayerData::Instance().GetItemNum(PlayerData::ItemType::Strength) >= 1;
    if (hasStrength) {
        if (!LoadingPage::Ensure()) return;
        leaving_ = true;
    }
    gc->RestartWithStrength();
}

void GamePauseControllor::BackToMenuOnClick() {
    if (leaving_) return;
    PauseClick();
    PlayerData& save = PlayerData::Instance();
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Level_Quit,
                                {"关卡模式", save.GetGameMode(), "选择关卡",
                                 "Level_" + std::to_string(save.GetSelectedLevel())});
    GlobalConst::ShowModuleType = UISceneModuleType::MainInterface;
    if (SceneChange::Load(SceneType::UIScene)) leaving_ = true;
}

}  // namespace hl
