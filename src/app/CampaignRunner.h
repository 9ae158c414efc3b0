#pragma once
// --campaign: plays the campaign once per seed, each seed in a child run of this program with its own
// fresh data folder ("campaign-seed-N" under the data folder, emptied first), and prints one JSON object
// whose `levels` list has one entry per seed and level:
//   seed, level, result ("won"/"lost": the last try), tries, seconds and hpLeft (of the last try), stars,
//   coinsEarned (over all tries), coinsSpent and jewelsSpent (shopping after each try), upgrades (the
//   owned ids after that shopping: {"heroes": [...], "weapons": [...]}, type x 100 + level).
// The child run (--campaign-play) is the menu bot with shopping; it stops before --until level N, by
// default once the last campaign level has been won.
#include "app/CampaignShopper.h"
#include "app/CommandLine.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace hl {

class CampaignRunner {
  public:
    // The level a campaign run stops before when --until is not given: one past the last campaign level.
    static int DefaultUntilLevel();
    // The longest a seed's run may take in simulated seconds (stamina waits included).
    static constexpr double kCapSeconds = 400'000.0;

    // Runs every seed of `options` and prints the report; the exit code (1 when a seed's run failed).
    static int Run(const Options& options);

    // The first level before `until` (and at most the last campaign level) that `levels` (the seed's
    // entries, as Summarize makes them) does not show won, or 0 when every one is: a run cut short by
    // its time cap leaves the level it was stuck on without an entry.
    static int FirstLevelNotWon(const nlohmann::ordered_json& levels, int until);

    // One entry per level from the runs in the order played (RunReport's `levels`: level, result,
    // stars, coins, seconds, hpLeft) and the shopping visits (visit i came just before run i).
    // `ownedNow` stands in for the upgrades of a run no visit followed.
    static nlohmann::ordered_json Summarize(const nlohmann::ordered_json& runs,
                                            const std::vector<CampaignShopper::Visit>& visits,
                                            unsigned long long seed, const CampaignShopper::Owned& ownedNow);
};

}  // namespace hl
