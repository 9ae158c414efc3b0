#pragma once
// The stamina clock's arithmetic: one point every recoverTime seconds up to a cap, caught up for the
// time the game was closed, from a stored time stamp in 100-nanosecond ticks of local wall-clock time.
// It only computes; the screens that show stamina keep the stamp and the count in the save data.
#include <cstdint>
#include <optional>
#include <string>

namespace hl {

class StrengthClock {
  public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 00:00 to 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
    // A stored stamp below this was never set.
    static constexpr int64_t kUnsetBelow = 500;

    int recoverTime = 300;         // seconds per step
    int addStrengthEachTime = 1;   // points per step
    int strengthRecoverLimit = 10; // the clock fills up to here

    struct CatchUp {
        int strength = 0;       // stamina after the catch-up
        int64_t stamp = 0;      // the time stamp to store
        int countDownTime = 0;  // seconds left in the current step
        bool ticking = false;   // below the cap: the one-second tick runs
    };
    // The catch-up at start and on return to the game. A stamp in the future or less than a second old
    // (a clock set backwards) restarts the step without adding anything; a step that is exactly over
    // pays its point; stamina at or above the cap is never lowered.
    CatchUp CatchUpAt(int strength, int64_t stored, int64_t now) const;

    struct Tick {
        int strength = 0;
        int countDownTime = 0;
        bool stepDone = false;  // the step ran out: store now as the stamp
    };
    // One second of the tick.
    Tick TickOnce(int strength, int countDownTime) const;

    // Minutes (not padded), ":" and two-digit seconds: 300 → "5:00", 65 → "1:05".
    static std::string FormatCountDown(int seconds);
    // Now in ticks of local wall-clock time (the game clock).
    static int64_t NowTicks();
};

}  // namespace hl
