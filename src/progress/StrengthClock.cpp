/*
 * Works out stamina from elapsed time in two ways: CatchUpAt settles a whole absence at once, and
 * TickOnce advances a running countdown by one second. Both are const and return new values, so
 * the caller has to store the results. The limits come from the public fields, and recoverTime
 * must be above zero because CatchUpAt divides by it.
 */
#include "progress/StrengthClock.h"

#include "progress/GameClock.h"

#include <chrono>
#include <ctime>

namespace hl {

StrengthClock::CatchUp StrengthClock::CatchUpAt(int strength, int64_t stored, int64_t now) const {
    CatchUp c;
    c.strength = strength;
    if (stored < kUnsetBelow) stored = now;
    const int64_t elapsed = now - stored;
    if (elapsed < kTicksPerSecond) {
        c.countDownTime = recoverTime;
        c.stamp = now;
    } else {
        const int64_t s = elapsed / kTicksPerSecond;
        if (s < recoverTime) {
            c.countDownTime = recoverTime - static_cast<int>(s);
            // The step is still running, so the old stamp stays; storing now would lose the
            // seconds already waited.
            c.stamp = stored;
        } else {
            // With a 300-second step, 750 seconds away gives n = 2 and r = 150: two steps are paid
            // and 150 seconds are left to wait.
            const int64_t n = s / recoverTime;
            const int64_t r = s % recoverTime;
            if (strength < strengthRecoverLimit) {
                // Multiplied in 64 bits, since a long absence can give more points than an int
                // holds before the cap is applied.
                const int64_t added = static_cast<int64_t>(addStrengthEachTime) * n;
                c.strength = strength + added <= strengthRecoverLimit ? strength + static_cast<int>(added)
                                                                      : strengthRecoverLimit;
            }
            // The stamp is set back by the unpaid remainder, so the next catch-up counts those
            // seconds again towards the same step.
            c.stamp = now - r * kTicksPerSecond;
            c.countDownTime = recoverTime - static_cast<int>(r);
        }
    }
    c.ticking = c.strength < strengthRecoverLimit;
    if (!c.ticking) {
        // At the cap the clock stands still; it starts a fresh step when stamina drops below.
        c.stamp = now;
        c.countDownTime = recoverTime;
    }
    return c;
}

StrengthClock::Tick StrengthClock::TickOnce(int strength, int countDownTime) const {
    Tick t;
    t.strength = strength;
    t.countDownTime = countDownTime - 1;
    // At the cap a finished step adds nothing, but the countdown still restarts and stepDone is
    // still set.
    if (t.countDownTime <= 0) {
        if (strength < strengthRecoverLimit) t.strength = strength + addStrengthEachTime;
        t.countDownTime = recoverTime;
        t.stepDone = true;
    }
    return t;
}

std::string StrengthClock::FormatCountDown(int seconds) {
    if (seconds < 0) seconds = 0;
    const int sec = seconds % 60;
    return std::to_string(seconds / 60) + ":" + (sec < 10 ? "0" : "") + std::to_string(sec);
}

int64_t StrengthClock::NowTicks() { return GameClock::NowTicks(); }

}  // namespace hl
