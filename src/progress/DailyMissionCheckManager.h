#pragma once
// The daily missions' checker, alive for the whole process: it keeps one working copy per row of the
// daily-mission table, takes the reports of play (kills, wins, items used, weapon upgrades, endless
// scores), decides the day and pays the claims.
//
// Each calendar day (local date, GameClock) draws two missions: one paying coins, one paying jewels,
// picked among the odd ids by the date, so the same day always offers the same pair; a slot offers
// each of its missions once in as many days as it has missions, never one two days running. A claimed mission
// is replaced by its follow-up (the next row, when it counts the same kind). Progress and claim marks
// start from zero on the next day.
//
// The day is kept in the save data as text. A text that does not read as a date counts as no date (a
// new day, logged once); a stored date later than now (a clock set backwards) is not a new day, so
// neither progress nor claim marks are lost and nothing is paid twice.
#include "data/DailyMissionData.h"
#include "data/SingletonBase.h"
#include "progress/DailyMissionType.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hl {

class DailyMissionCheckManager : public SingletonBase<DailyMissionCheckManager> {
  public:
    enum class State { Lock = 0, Unfinished = 1, CanGet = 2, HasGot = 3 };

    // The working copy of one row.
    struct DailyMissionDataStruct {
        int id = 0;
        std::string missionName;
        std::string missionDes;
        DailyMissionType missionType = DailyMissionType::KillZombie;
        int missionCurCount = 0;
        int missionTarget = 0;
        int missionRewardCount = 0;
        int missionRewardType = 0;
        bool isGetReward = false;
        std::string icon;
        // False for a row whose kind, goal or reward does not read: it is shown locked and never pays.
        bool usable = true;
    };

    // Cleared by the first Init of the process.
    static inline bool firstInit = true;

    std::vector<DailyMissionDataStruct> missionList;  // row id - 1
    std::vector<int> CurNum;                          // progress per row
    std::vector<int> GetState;                        // claimed flag (0/1) per row
    std::vector<int> CurMissionId{0, 0};              // the coin slot's id, the jewel slot's id

    // At game start: builds the rows, decides the day and links the save data's reports here.
    static void StartUp();
    // Points the save data's report and before-save hooks at this checker.
    static void LinkToSaveData();
    // Builds the rows from DailyMissionData once per process (later calls do nothing).
    void Init();
    // The same from a given table; always rebuilds (tests, and Init itself).
    void InitFrom(const DailyMissionData& table);

    // Decides the day at `now` (GameClock ticks): the same day loads the stored progress and ids, a new
    // day draws a pair and clears all progress. True when a new day began.
    bool InitDay(int64_t now);
    bool InitDay();  // at GameClock::NowTicks()

    // Two ids, coin pool first, drawn by the date of `now`; 0 for an empty pool.
    std::array<int, 2> GetRandomId(int64_t now) const;
    void RreshNum();
    void LoadNum();
    void SaveState();
    void ChangeToNextLevelMission(int missionId);

    // A report of play: every row of that kind advances by num (no cap). Reports come per kill, so
    // the progress reaches the save document at the next FlushProgress (each save does one), not at once.
    void Check(DailyMissionType type, int num);
    void FlushProgress();

    const DailyMissionDataStruct* Row(int missionId) const;
    State StateOf(int missionId) const;
    // How many of today's two missions can be claimed (the hub's badge).
    int ClaimableCount() const;
    // Pays mission `missionId` when it is claimable: marks it, pays coins or jewels, moves its slot to
    // the follow-up and writes the save file once. nullopt (nothing changed) for any other state.
    std::optional<DailyMissionData::Reward> Claim(int missionId);

    // For --report json: the stored day and today's two missions (id, kind, progress, target, claimed).
    nlohmann::ordered_json Report() const;

  private:
    bool ValidId(int id) const { return id >= 1 && id <= static_cast<int>(missionList.size()); }
    int DrawSlot(int slot, int64_t now) const;
    void CheckSlots(int64_t now);
    bool reportedBadDate_ = false;
    bool progressDirty_ = false;
    bool dayKnown_ = false;  // reports before the day is decided find nothing to count
};

}  // namespace hl
