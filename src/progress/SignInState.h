#pragma once
// Where the player stands in the seven-day sign-in cycle, worked out from the stored count, the stored
// date of the last claim and the game clock's now: whether today's claim is done and which day the next
// claim pays. A claim is due once a full day has passed since the last one; a claim between one and two
// days after the last continues the cycle (after day 7, day 1 again), a later one starts it over.
//
// A stored date that does not read counts as never signed in (logged); a stored date still ahead of
// the clock (the clock was set back) counts as today's claim done until the clock passes it by a day,
// so a claim is never paid twice. A stored count outside 0 … 7 restarts the cycle.
#include <cstdint>
#include <string>

namespace hl {

struct SignInState {
    static constexpr int kCycleDays = 7;

    bool isSignIn = false;  // today's claim is done
    int signInCount = 0;    // days claimed in the current cycle, as the calendar shows them
    double deltaDay = 0.0;  // days since the last claim, with fractions (0 when there is none)
    bool hasLastDate = false;

    // The day the next claim pays (1 … 7).
    int NextCount() const;

    static SignInState Evaluate(int storedCount, const std::string& lastSignInDate, int64_t nowTicks);
};

}  // namespace hl
