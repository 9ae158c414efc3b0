/*
 * Opens and closes the pause menu of a run. Show pauses the game through GameController, while the
 * Continue button and Back meet in ContinueOnClick, which plays the click and calls Hide. Hide
 * takes the menu away first and then passes control to the GameResume module or, when the scene
 * has none, straight to GameController.
 */
#include "core/GamePauseControllor.h"

#include "core/GameController.h"
#include "frontend/GameUIManager.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/host/ADInterface.h"
#include "platform/ui/UiTouchable.h"

namespace hl {

void GamePauseControllor::Init() {
    Instance = this;
    if (GameObject* b = gameObject()->FindDeep("ContinueButton")) {
        if (auto* t = b->GetComponent<UiTouchable>()) t->onClick.Add(this, &GamePauseControllor::ContinueOnClick);
    } else {
        Log::Error("GamePause: the template has no 'ContinueButton'");
    }
}

void GamePauseControllor::OnDestroy() {
    // Another instance may have registered itself by now; clearing Instance without this test
    // would cut that one off.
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
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ButtonClick);
    Hide();
}

void GamePauseControllor::Back() {
    ContinueOnClick();
}

}  // namespace hl
