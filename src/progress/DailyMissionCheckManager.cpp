/*
 * Draws the day's two missions from the date, counts play towards the rows of the table and pays
 * finished missions. missionList holds the working state, and CurNum and GetState mirror it by
 * index in the form the save data takes. Reports enter through a PlayerData hook into Check, which
 * only raises a dirty flag; FlushProgress later hands the counts over, at the latest when the
 * before-save hook runs. Claims take the direct way: SaveState, the payment, the follow-up
 * mission, then one write of the file. Rows must be built before the day is decided, and the day
 * decided before reports count.
 */
#include "progress/DailyMissionCheckManager.h"

#include "platform/engine/Log.h"
#include "progress/GameClock.h"
#include "progress/PlayerData.h"

#include <algorithm>
#include <climits>

namespace hl {

namespace {

// Scrambles the bits so that neighbouring inputs give unrelated results. Unsigned 64-bit
// arithmetic wraps by definition, so a given input yields the same value on every platform and the
// draw stays repeatable.
uint64_t MixDay(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The sum is taken in 64 bits, where two ints cannot overflow, and then clamped: INT_MAX plus 5
// stays INT_MAX instead of wrapping to a negative count.
int AddCapped(int a, int b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
}

const char* kTable = "Data/DailyMissionData";

// The slot's missions in the order they come up over one block of pool-size days: a shuffle seeded by
// the block and the slot.
std::vector<int> DailyBlockOrder(const std::vector<int>& pool, uint64_t block, int slot) {
    std::vector<int> order = pool;
    // block * 2 + slot gives each block and slot pair its own seed: block 5 uses 10 for slot 0 and
    // 11 for slot 1, so the two slots are shuffled independently.
    uint64_t seed = MixDay(block * 2 + static_cast<uint64_t>(slot));
    // A Fisher-Yates shuffle: i runs from the size down to 2 and position i - 1 swaps with one of
    // the positions 0 to i - 1. The swaps only move ids around, so each id of the pool appears
    // exactly once.
    for (size_t i = order.size(); i > 1; --i) {
        seed = MixDay(seed);
        std::swap(order[i - 1], order[seed % i]);
    }
    return order;
}

}  // namespace

// The order matters: InitDay draws from the rows Init builds and sizes the loaded progress by
// them, and the hooks come last so that they lead to a checker that already knows its day.
void DailyMissionCheckManager::StartUp() {
    DailyMissionCheckManager& self = Instance();
    self.Init();
    self.InitDay();
    LinkToSaveData();
}

void DailyMissionCheckManager::LinkToSaveData() {
    PlayerData::links().dailyMissionCheck = [](int type, int num) {
        // The hook passes a plain int, so the range is tested before the cast: 0 to 5 go on to
        // Check, while -1 or 6 is logged and dropped.
        if (type < 0 || type > static_cast<int>(DailyMissionType::Score)) {
            Log::Error("daily missions: a report of unknown kind {}", type);
            return;
        }
        Instance().Check(static_cast<DailyMissionType>(type), num);
    };
    PlayerData::links().beforeSave = [] {
        if (HasInstance()) Instance().FlushProgress();
    };
}

void DailyMissionCheckManager::Init() {
    if (!firstInit) return;
    firstInit = false;
    InitFrom(DailyMissionData::Instance());
}

// Leaves all progress at zero; stored values come in with LoadNum. The three lists get the same
// length here, and the other methods index them together without further checks.
void DailyMissionCheckManager::InitFrom(const DailyMissionData& table) {
    const int n = table.GetDataRow();
    missionList.clear();
    missionList.reserve(n);
    CurNum.assign(n, 0);
    GetState.assign(n, 0);
    CurMissionId = {0, 0};
    for (int id = 1; id <= n; ++id) {
        DailyMissionDataStruct row;
        row.id = id;
        row.missionName = table.GetMissionName(id);
        row.missionDes = table.GetMissionDes(id);
        row.icon = table.GetMissionIcon(id);
        const auto type = table.ParsedMissionType(id);
        const auto reward = table.ParsedReward(id);
        row.missionTarget = table.GetMissionTarget(id);
        if (type) row.missionType = *type;
        if (reward) {
            row.missionRewardType = reward->type;
            row.missionRewardCount = reward->count;
        }
        // The table has logged what is wrong; such a row is shown locked and pays nothing.
        row.usable = type && reward && row.missionTarget > 0;
        // Unusable rows are added too, because Row finds mission id at index id - 1; leaving one
        // out would shift every later mission.
        missionList.push_back(std::move(row));
    }
    if (n == 0) Log::Error("daily missions: the table {} has no rows; no mission is offered", kTable);
}

std::array<int, 2> DailyMissionCheckManager::GetRandomId(int64_t now) const {
    return {DrawSlot(0, now), DrawSlot(1, now)};
}

int DailyMissionCheckManager::DrawSlot(int slot, int64_t now) const {
    // Slot 0 draws among the coin missions, slot 1 among the jewel missions; only odd ids are drawn.
    std::vector<int> pool;
    for (size_t i = 0; i < missionList.size(); i += 2) {
        const DailyMissionDataStruct& row = missionList[i];
        if (!row.usable) continue;
        // Reward type 1 belongs to slot 0 and every other type to slot 1, the same split Claim
        // uses when it pays.
        if ((row.missionRewardType == 1) == (slot == 0)) pool.push_back(row.id);
    }
    if (pool.empty()) {
        Log::Error("daily missions: the table {} has no drawable mission paying {}; that slot stays empty", kTable,
                   slot == 0 ? "coins" : "jewels");
        return 0;
    }
    // Each block of pool-size days offers every mission of the slot once, in a shuffled order, and a
    // block never opens with the mission that closed the one before: two days in a row never repeat.
    const uint64_t dayNumber = static_cast<uint64_t>(std::max<int64_t>(now, 0) / GameClock::kTicksPerDay);
    // Example with n = 3: day 7 falls in block 7 / 3 = 2 and takes entry 7 % 3 = 1 of that block's
    // order.
    const uint64_t n = pool.size();
    // Two missions simply take turns (a swap at a block's start would move its last day too).
    if (n == 2) return pool[(dayNumber + static_cast<uint64_t>(slot)) % 2];
    const uint64_t block = dayNumber / n;
    std::vector<int> order = DailyBlockOrder(pool, block, slot);
    // The previous block's order is computed without its own opening swap. That is sound because n
    // is at least 3 here, so swapping entries 0 and 1 never touches the last entry.
    if (n > 1 && block > 0 && order.front() == DailyBlockOrder(pool, block - 1, slot).back())
        std::swap(order[0], order[1]);
    return order[dayNumber % n];
}

bool DailyMissionCheckManager::InitDay() {
    return InitDay(GameClock::NowTicks());
}

bool DailyMissionCheckManager::InitDay(int64_t now) {
    PlayerData& save = PlayerData::Instance();
    // Opens the gate in Check, which drops reports until a day has been decided.
    dayKnown_ = true;
    const std::string text = save.GetDailyMissionDateTime();
    bool sameDay = false;
    if (!text.empty()) {
        if (auto stored = GameClock::ParseDateTime(text)) {
            // A stored day later than now means the clock went back: keep that day as it is.
            sameDay = GameClock::ToDate(*stored).SameDay(GameClock::ToDate(now)) || *stored > now;
        } else if (!reportedBadDate_) {
            reportedBadDate_ = true;
            Log::Warning("daily missions: the stored date \"{}\" does not read as a date; starting a new day", text);
        }
    }
    if (sameDay) {
        // LoadNum must come first: it fills CurMissionId from the save data, and CheckSlots then
        // repairs those ids.
        LoadNum();
        CheckSlots(now);
        return false;
    }
    const auto ids = GetRandomId(now);
    CurMissionId = {ids[0], ids[1]};
    save.SetDailyMissionCurMissionId(CurMissionId);
    save.SetDailyMissionDateTime(GameClock::FormatDateTime(now));
    // Besides zeroing the counts this drops progress not yet flushed, which belonged to the day
    // that has ended.
    RreshNum();
    Log::Info("daily missions: a new day, missions {} and {}", ids[0], ids[1]);
    return true;
}

void DailyMissionCheckManager::CheckSlots(int64_t now) {
    // A stored id the table does not have (an edited save, a shorter table) is drawn again for its slot;
    // the claim marks are per row, so a new draw cannot pay a claimed mission twice.
    bool changed = false;
    CurMissionId.resize(2, 0);
    for (int slot = 0; slot < 2; ++slot) {
        const int id = CurMissionId[slot];
        if (ValidId(id)) continue;
        const int drawn = DrawSlot(slot, now);
        // An empty pool draws 0; when the slot already holds 0 nothing changes, so nothing is
        // logged or stored.
        if (drawn == id) continue;
        Log::Error("daily missions: the saved mission id {} is not in the table {}; slot {} gets mission {}", id,
                   kTable, slot + 1, drawn);
        CurMissionId[slot] = drawn;
        changed = true;
    }
    if (changed) PlayerData::Instance().SetDailyMissionCurMissionId(CurMissionId);
}

void DailyMissionCheckManager::RreshNum() {
    progressDirty_ = false;
    for (DailyMissionDataStruct& row : missionList) {
        row.missionCurCount = 0;
        row.isGetReward = false;
    }
    std::fill(CurNum.begin(), CurNum.end(), 0);
    std::fill(GetState.begin(), GetState.end(), 0);
    PlayerData& save = PlayerData::Instance();
    save.SetDailyMissionCurNum(CurNum);
    save.SetDailyMissionGetState(GetState);
}

void DailyMissionCheckManager::LoadNum() {
    // Counts still waiting in CurNum go to the save data first, since the lists read back below
    // replace them.
    FlushProgress();
    PlayerData& save = PlayerData::Instance();
    const std::vector<int> nums = save.GetDailyMissionCurNum();
    const std::vector<int> states = save.GetDailyMissionGetState();
    CurMissionId = save.GetDailMissionCurMissionId();
    if (CurMissionId.size() != 2) {
        Log::Error("daily missions: the saved mission ids hold {} entries instead of 2", CurMissionId.size());
        CurMissionId.resize(2, 0);
    }
    // Lists saved against a table of another length: the rows both know keep their values.
    if (nums.size() != missionList.size() || states.size() != missionList.size())
        Log::Warning("daily missions: the saved progress holds {} and {} entries for {} missions", nums.size(),
                     states.size(), missionList.size());
    // Saved counts of 3 and -2 against three rows load as 3, 0 and 0: negatives are raised to zero
    // and rows without an entry start fresh.
    for (size_t i = 0; i < missionList.size(); ++i) {
        CurNum[i] = i < nums.size() ? std::max(nums[i], 0) : 0;
        GetState[i] = i < states.size() && states[i] != 0 ? 1 : 0;
        missionList[i].missionCurCount = CurNum[i];
        missionList[i].isGetReward = GetState[i] != 0;
    }
}

void DailyMissionCheckManager::SaveState() {
    // The full count list is written below, so a pending flush has nothing left to add.
    progressDirty_ = false;
    for (size_t i = 0; i < missionList.size(); ++i) {
        CurNum[i] = missionList[i].missionCurCount;
        GetState[i] = missionList[i].isGetReward ? 1 : 0;
    }
    PlayerData& save = PlayerData::Instance();
    save.SetDailyMissionCurNum(CurNum);
    save.SetDailyMissionGetState(GetState);
}

// Claiming mission 3 moves its slot to 4 when row 4 exists and counts the same kind. Check has
// been advancing row 4 all along, so it may be claimable at once. Otherwise the slot keeps the
// claimed id and shows it as HasGot.
void DailyMissionCheckManager::ChangeToNextLevelMission(int missionId) {
    const DailyMissionDataStruct* row = Row(missionId);
    const DailyMissionDataStruct* next = Row(missionId + 1);
    if (row && next && next->missionType == row->missionType) {
        for (int& id : CurMissionId)
            if (id == missionId) id = next->id;
    }
    PlayerData::Instance().SetDailyMissionCurMissionId(CurMissionId);
}

// Counts go on past the target, and rows outside today's slots advance as well, which gives a
// follow-up mission its progress. Zero and negative amounts are ignored.
void DailyMissionCheckManager::Check(DailyMissionType type, int num) {
    if (!dayKnown_ || missionList.empty() || num <= 0) return;
    for (size_t i = 0; i < missionList.size(); ++i) {
        DailyMissionDataStruct& row = missionList[i];
        if (row.missionType != type) continue;
        row.missionCurCount = AddCapped(row.missionCurCount, num);
        CurNum[i] = row.missionCurCount;
    }
    progressDirty_ = true;
}

void DailyMissionCheckManager::FlushProgress() {
    if (!progressDirty_) return;
    progressDirty_ = false;
    PlayerData::Instance().SetDailyMissionCurNum(CurNum);
}

// The pointer leads into missionList and is valid only until InitFrom rebuilds the list.
const DailyMissionCheckManager::DailyMissionDataStruct* DailyMissionCheckManager::Row(int missionId) const {
    return ValidId(missionId) ? &missionList[missionId - 1] : nullptr;
}

// The count is tested before the claim mark: a claimed row whose target was raised in the table
// reads Unfinished, then HasGot again, and never returns to CanGet.
DailyMissionCheckManager::State DailyMissionCheckManager::StateOf(int missionId) const {
    const DailyMissionDataStruct* row = Row(missionId);
    if (!row || !row->usable) return State::Lock;
    if (row->missionCurCount < row->missionTarget) return State::Unfinished;
    return row->isGetReward ? State::HasGot : State::CanGet;
}

int DailyMissionCheckManager::ClaimableCount() const {
    int count = 0;
    for (int id : CurMissionId)
        if (StateOf(id) == State::CanGet) ++count;
    return count;
}

std::optional<DailyMissionData::Reward> DailyMissionCheckManager::Claim(int missionId) {
    // CanGet also proves that the id is valid, so the direct index below stays in range.
    if (StateOf(missionId) != State::CanGet) return std::nullopt;
    DailyMissionDataStruct& row = missionList[missionId - 1];
    // The mark is set and stored before anything is paid, so a repeated claim finds HasGot and
    // returns nullopt.
    row.isGetReward = true;
    SaveState();
    PlayerData& save = PlayerData::Instance();
    save.AddItemNum(row.missionRewardType == 1 ? PlayerData::ItemType::Coin : PlayerData::ItemType::Jewel,
                    row.missionRewardCount);
    ChangeToNextLevelMission(missionId);
    // The mark, the reward and the next mission reach the file together.
    if (!save.SaveData()) Log::Error("daily missions: the claim of mission {} could not be saved yet", missionId);
    Log::Info("daily missions: mission {} claimed, {} {}", missionId, row.missionRewardCount,
              row.missionRewardType == 1 ? "coins" : "jewels");
    return DailyMissionData::Reward{row.missionRewardType, row.missionRewardCount};
}

nlohmann::ordered_json DailyMissionCheckManager::Report() const {
    nlohmann::ordered_json out;
    out["date"] = PlayerData::Instance().GetDailyMissionDateTime();
    out["missions"] = nlohmann::ordered_json::array();
    for (int id : CurMissionId) {
        nlohmann::ordered_json m;
        m["id"] = id;
        // A slot holding an id without a row, such as 0 for an empty pool, reports only its id.
        if (const DailyMissionDataStruct* row = Row(id)) {
            m["type"] = DailyMissionTypeName(row->missionType);
            m["progress"] = row->missionCurCount;
            m["target"] = row->missionTarget;
            m["claimed"] = row->isGetReward;
            // Type and count are joined by a star: type 1 with count 200 reads "1*200".
            m["reward"] = std::to_string(row->missionRewardType) + "*" + std::to_string(row->missionRewardCount);
            m["claimable"] = StateOf(id) == State::CanGet;
        }
        out["missions"].push_back(std::move(m));
    }
    return out;
}

}  // namespace hl
