#pragma once
// The campaign bot's visit to the upgrade screens before each level start: while the upgrade policy
// finds something affordable it opens the weapon or character screen on top of the level information,
// shows the entry, presses its unlock or upgrade button and goes back, one purchase per press, so the
// payment and the save go through the screens' own handlers. Each visit is logged: what it spent and
// the owned heroes and weapons after it.
#include "app/UpgradePolicy.h"

#include <vector>

namespace hl {

class CampaignShopper {
  public:
    // Set for --campaign runs; the menu bot then shops before every level start.
    static inline bool enabled = false;

    // The hero and weapon ids a save owns (level above 0).
    struct Owned {
        std::vector<int> heroes, weapons;
    };

    struct Visit {
        int level = 0;  // the level about to be played
        int beforeRun = 0;  // the runs started before it
        int coinsSpent = 0;
        int jewelsSpent = 0;
        int purchases = 0;
        Owned owned;  // after the visit
    };

    // One press at the level information: buys the policy's choice, or ends the visit when there is none
    // (or a purchase did not go through). True when something was bought.
    static bool Step(int level);
    // Once after a visit that bought something: the level information in front still lists the heroes
    // as they were when it opened, so the bot opens it afresh before it starts.
    static bool TakeReopen() {
        const bool r = reopen_;
        reopen_ = false;
        return r;
    }
    // The visit before the coming start is over.
    static bool Ready() { return ready_; }
    // The bot pressed start: the next level information shops again (a start that did not lead into a
    // run, for want of stamina, goes on with the same visit).
    static void Started() { ready_ = false; }
    // A game scene has started: the next visit is a fresh one.
    static void RunStarted() { ++runsStarted_; }
    // Visits in order: visit i came just before the i-th run.
    static const std::vector<Visit>& visits() { return visits_; }
    static void Reset();
    // The heroes and weapons the save owns now.
    static Owned OwnedNow();

  private:
    static bool Buy(const UpgradePolicy::Offer& offer);
    static inline bool ready_ = false;
    static inline bool open_ = false;  // a visit is under way
    static inline int runsStarted_ = 0;
    static inline bool boughtThisTime_ = false;
    static inline bool reopen_ = false;
    static inline std::vector<Visit> visits_;
};

}  // namespace hl
