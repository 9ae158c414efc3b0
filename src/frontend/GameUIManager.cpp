/*
 * Drives the game scene's screens through the shared ModuleManager: Init starts building them, and
 * ArriveInScene later shows the HUD before it starts the run.
 */
#include "frontend/GameUIManager.h"

#include "core/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace hl {

void GameUIManager::Awake() {
    Instance = this;
    curBoxType = UISceneModuleType::GamePlayerUI;
}

void GameUIManager::OnDestroy() {
    // Another manager may have taken Instance since, so it is cleared only if it still points
    // here.
    if (Instance == this) Instance = nullptr;
}

void GameUIManager::Init() {
    StartScene(SceneType::GameScene);
}

void GameUIManager::OnModuleCreated(const std::string& templateName, GameObject* go) {
    if (templateName == "DialogBox") dialogBox = go->transform();
}

void GameUIManager::ArriveInScene() {
    ShowModule(UISceneModuleType::GamePlayerUI);
    if (GameController* gc = GameController::Instance()) gc->StartFromLoading();
    else Log::Error("game scene: no GameController to start the run");
}

}  // namespace hl
