#pragma once
// Time as the run sees it: game seconds that stand still while the run is paused. Waits in enemies and
// the HUD's sequences count this way, so a pause holds them where they are.
#include "platform/engine/Routine.h"

namespace hl {

class RunClock {
  public:
    static bool IsPaused();
    // This frame's (or fixed step's) game seconds; 0 while the run is paused.
    static float DeltaTime();
    // `co_await RunClock::Wait(s)` waits s seconds of run time (at least one frame), counted frame by
    // frame, and goes on in the frame the time is used up.
    static WaitUntil Wait(float seconds);
};

}  // namespace hl
