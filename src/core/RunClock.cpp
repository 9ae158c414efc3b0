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
    return WaitUntil([left = seconds]() mutable {
        left -= DeltaTime();
        return left <= 0.0f;
    });
}

}  // namespace hl
