#include "app/DirectRunStart.h"

#include "core/GameController.h"
#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/Log.h"

namespace hl {

void DirectRunStart::Awake() {
    // Only a game scene that is the first scene of the process was started from the command line; one
    // loaded from the menus is handed over by the loading page. Taking the first-start flag here, before
    // the scene's module manager starts, keeps that manager from opening a loading page.
    direct_ = GlobalConst::FirstIn;
    if (direct_) GlobalConst::FirstIn = false;
}

void DirectRunStart::Start() {
    if (direct_) StartRoutine(WaitUntilReady());
}

Routine DirectRunStart::WaitUntilReady() {
    // The screens are built now rather than one a frame: nothing waits for them.
    if (GameUIManager* ui = GameUIManager::Instance) ui->CreateAllNow();
    GlobalConst::IsUIReady = true;
    while (!GlobalConst::IsReady || !GameController::Instance())
        co_await Wait(0.2f);
    Log::Info("run handed over (started from the command line)");
    if (GameUIManager* ui = GameUIManager::Instance) ui->ShowModule(UISceneModuleType::GamePlayerUI);
    GameController::Instance()->StartFromLoading();
    GameController::Instance()->PlayerDownRoadToRun();
}

}  // namespace hl
