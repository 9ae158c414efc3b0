#include "app/DirectRunStart.h"

#include "core/GameController.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/Log.h"

namespace hl {

void DirectRunStart::Start() {
    // Only a game scene that is the first scene of the process was started from the command line;
    // one loaded from the menus is handed over by the loading page.
    if (GlobalConst::FirstIn) StartRoutine(WaitUntilReady());
}

Routine DirectRunStart::WaitUntilReady() {
    // No HUD modules yet: the game side's readiness is all there is to wait for.
    GlobalConst::IsUIReady = true;
    while (!GlobalConst::IsReady || !GameController::Instance())
        co_await Wait(0.2f);
    Log::Info("run handed over (started from the command line)");
    GameController::Instance()->StartFromLoading();
    GameController::Instance()->PlayerDownRoadToRun();
}

}  // namespace hl
