#pragma once
// The achievement checker: it lives for the whole process, receives the counters the game reports
// (kills, items used, owned heroes and weapons, stars, ...) and keeps each of the 13 slots' progress in
// the save data, so progress carries across days and restarts. A slot shows one level of its chain;
// claiming it pays the reward and moves the slot on, until the third level is claimed for good.
//
// Reports add up (cumulative rows) or replace the progress (the others, such as a single run's endless
// score). A running total keeps counting past the goal, so nothing done before a claim is lost; a
// replacing value stops at the goal and no longer changes until it is claimed.
#include "data/AchievementData.h"

#include <array>
#include <functional>
#include <set>
#include <vector>

namespace hl {

class AchievementCheckManager {
  public:
    static constexpr int AchievementCount = 13;
    static constexpr int AchiecementLevelMax = 3;

    // What a list entry shows.
    enum class GetState { NowGet = 1, BeforeGet = 2, AfterGet = 3 };

    static AchievementCheckManager& Instance();
    static void ResetInstance();
    // Builds the checker, points the save data's three achievement hooks at it and sets it up, so reports
    // made before the first visit to the menus (a first run that starts in the game scene) count too.
    static void Install();
    // Clears the save data's hooks (tests).
    static void Uninstall();

    std::vector<int> AchievementIds;
    int DataCount = 0;
    std::array<std::array<int, AchiecementLevelMax>, AchievementCount> AchiecementArray{};
    std::set<int> AchievementAlreadyDone;

    // Called on the list's change (progress or claim) while the achievement module exists.
    std::function<void()> refreshView;

    // Reads the slots from the save data (creating them when the stored list is missing or not 13 long),
    // the goals from the table and the finished chains.
    void Init();
    void CreateAchievement();
    void Check(AchievementType type, int num);
    void Check(int type, int num) { Check(static_cast<AchievementType>(type), num); }
    void UpdateState(int id, int index, float num);
    void CheckAgainAfterGetReward(int id);
    void RefreshIds();
    void RefreshAlreadyDone();

    bool IsInitialized() const { return initialized_; }
    // The state of slot `index` from the save data and the table.
    GetState StateOf(int index) const;
    int ClaimableCount() const;
    // Pays slot `index` when it still shows achievement `shownId` and that is claimable; moves the slot on
    // (or finishes the chain) and writes the save once. False, changing nothing, otherwise (a second
    // press of the same claim included).
    bool Claim(int index, int shownId);

  private:
    int SlotId(int index) const;
    bool initialized_ = false;
};

}  // namespace hl
