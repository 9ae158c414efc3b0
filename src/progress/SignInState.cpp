/*
 * Evaluate builds the state from the stored values and the given time, and NextCount then derives
 * the day to pay from that state. Evaluate writes nothing back, so a count it corrects is
 * corrected only in the returned object.
 */
#include "progress/SignInState.h"

#include "platform/engine/Log.h"
#include "progress/GameClock.h"

namespace hl {

int SignInState::NextCount() const {
    if (hasLastDate && deltaDay >= 1.0 && deltaDay < 2.0) return signInCount + 1;
    return 1;
}

SignInState SignInState::Evaluate(int storedCount, const std::string& lastSignInDate, int64_t nowTicks) {
    SignInState s;
    if (storedCount < 0 || storedCount > kCycleDays) {
        Log::Warning("sign-in: the stored count {} is outside 0 to {}; the cycle starts again", storedCount,
                     kCycleDays);
        storedCount = 0;
    }
    if (lastSignInDate.empty()) return s;  // never signed in
    const auto last = GameClock::ParseDateTime(lastSignInDate);
    if (!last) {
        Log::Warning("sign-in: the stored date \"{}\" does not read as a date; counted as never signed in",
                     lastSignInDate);
        return s;
    }
    s.hasLastDate = true;
    s.signInCount = storedCount;
    // Measured in elapsed days, not calendar dates: a claim at 20:00 gives 0.5 at 08:00 the next
    // morning, which still counts as claimed.
    s.deltaDay = static_cast<double>(nowTicks - *last) / static_cast<double>(GameClock::kTicksPerDay);
    if (s.deltaDay < 1.0) {
        // Includes a date ahead of the clock: that claim stays today's until a day after it.
        s.isSignIn = true;
    } else if (s.deltaDay < 2.0) {
        // A full cycle becomes 0 so that NextCount gives 1, not 8.
        if (s.signInCount == kCycleDays) s.signInCount = 0;
    } else {
        s.signInCount = 0;
    }
    return s;
}

}  // namespace hl
