#include "core/RunClock.h"

#include "core/GameData.h"
#include "platform/engine/Time.h"

namespace hl {

bool RunClock::IsPaused() {
    GameData* data = GameData::Instance();
    return data && data->isPause;
}

float RunClock::DeltaTime() {
    return IsPaused() ? 0.0f : Time::deltaTime();
}

WaitUntil RunClock::Wait(float seconds) {
    // Frame times do not add up exactly in floats (30 frames of 0.02 s fall a hair short of 0.6 s); a
    // remainder below a microsecond counts as done, so such a wait ends on its 30th frame.
    constexpr float kTolerance = 1e-6f;
    return WaitUntil([left = seconds]() mutable {
        left -= DeltaTime();
        return left <= kTolerance;
    });
}

}  // namespace hl
