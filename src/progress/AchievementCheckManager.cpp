/*
 * Keeps the achievement slots in step with the player's save and pays out their rewards. Install
 * hooks the manager into PlayerData's links, so reports from the game arrive at Check, which finds
 * the slots counting that type and passes the new value to UpdateState. Claim pays a finished
 * slot, moves it to its next level or marks it done, and writes the save. AchievementIds and
 * AchievementAlreadyDone are copies of lists in the save, so a change to those lists must be
 * followed by RefreshIds or RefreshAlreadyDone. Check and Claim do nothing until Init has run.
 */
#include "progress/AchievementCheckManager.h"

#include "data/IDTool.h"
#include "data/ModelData.h"
#include "data/RewardData.h"
#include "platform/engine/Log.h"
#include "progress/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace hl {

namespace {

// Hands out the owning pointer itself, so that Instance can fill it and ResetInstance can empty
// it.
std::unique_ptr<AchievementCheckManager>& SlotRow() {
    static std::unique_ptr<AchievementCheckManager> instance;
    return instance;
}

// The character type whose row gives the heroes' maximum level.
constexpr int kFirstHeroId = 101;

// Progress is counted in whole units, whatever float the save holds.
int Whole(float value) {
    // Cuts toward zero, so 9.9 counts as 9 and does not reach a goal of 10.
    return static_cast<int>(std::trunc(value));
}

// Brings a per-slot list to the slot count, keeping what it holds: a damaged list must not lose progress.
template <typename T>
bool FitToSlots(std::vector<T>& list) {
    // Returns true only when the length changed, which tells the caller to write the list back. A
    // short list is filled up with zeros and a long one loses its tail.
    if (list.size() == static_cast<size_t>(AchievementCheckManager::AchievementCount)) return false;
    list.resize(AchievementCheckManager::AchievementCount, T{});
    return true;
}

}  // namespace

AchievementCheckManager& AchievementCheckManager::Instance() {
    auto& slot = SlotRow();
    if (!slot) slot = std::make_unique<AchievementCheckManager>();
    return *slot;
}

void AchievementCheckManager::ResetInstance() {
    SlotRow().reset();
}

void AchievementCheckManager::Install() {
    PlayerData::Links& links = PlayerData::links();
    // The hooks look up Instance() at each call instead of holding a pointer, which ResetInstance
    // would leave dangling.
    links.achievementCheck = [](int type, int num) { Instance().Check(type, num); };
    links.refreshAchievementIds = [] { Instance().RefreshIds(); };
    links.refreshAchievementAlreadyDone = [] { Instance().RefreshAlreadyDone(); };
    Instance().Init();
}

void AchievementCheckManager::Uninstall() {
    PlayerData::Links& links = PlayerData::links();
    links.achievementCheck = nullptr;
    links.refreshAchievementIds = nullptr;
    links.refreshAchievementAlreadyDone = nullptr;
}

void AchievementCheckManager::Init() {
    const AchievementData& table = AchievementData::Instance();
    PlayerData& save = PlayerData::Instance();
    DataCount = table.GetDataRow();
    // -1 marks a type and level without a target; Check reads it to ignore types whose first level
    // is absent from the table.
    for (auto& levels : AchiecementArray)
        levels.fill(-1);
    for (int r = 1; r <= DataCount; ++r) {
        if (!table.HasAchievement(r)) continue;
        const int type = table.GetCheckType(r);
        const int level = table.GetLevel(r);
        // Type and level become array indexes minus 1 below, so a row outside the range must be
        // skipped before that.
        if (type < 1 || type > AchievementCount || level < 1 || level > AchiecementLevelMax) {
            Log::Error("{} row {}: type {} level {} is outside the 13 x 3 achievements; the row is never reported",
                       table.GetFileName(), r, type, level);
            continue;
        }
        AchiecementArray[static_cast<size_t>(type - 1)][static_cast<size_t>(level - 1)] = table.GetTargetNum(r);
    }
    AchievementIds = save.GetAchievementIds();
    // A wrong length means ids can no longer be matched to slots, so all the lists start over. An
    // empty list is taken as a fresh save and logs no error.
    if (AchievementIds.size() != static_cast<size_t>(AchievementCount)) {
        if (!AchievementIds.empty())
            Log::Error("{}: \"Achievement\" -> \"Ids\" holds {} slots, not {}; the achievements start over",
                       save.SavePath(), AchievementIds.size(), AchievementCount);
        CreateAchievement();
        AchievementIds = save.GetAchievementIds();
    }
    // The progress and claimed lists follow the slots; a damaged one is brought to length, not reset.
    std::vector<float> nums = save.GetAchievementCurrentNum();
    if (FitToSlots(nums)) {
        Log::Error("{}: \"Achievement\" -> \"CurrentNum\" is not {} long; missing slots start at 0", save.SavePath(),
                   AchievementCount);
        save.SetAchievementCurrentNum(nums);
    }
    std::vector<int> done = save.GetAchievementAreadyIsGet();
    if (FitToSlots(done)) {
        Log::Error("{}: \"Achievement\" -> \"AlreadyIsGet\" is not {} long; missing slots count as unfinished",
                   save.SavePath(), AchievementCount);
        save.SetAchievementAreadyIsGet(done);
    }
    // Only reports the slot. Check passes over an id without a row, and StateOf keeps it
    // unclaimable.
    for (size_t k = 0; k < AchievementIds.size(); ++k) {
        const int id = AchievementIds[k];
        if (!table.HasAchievement(id))
            Log::Error("{}: slot {} shows achievement {}, which is not a row of {}; the slot is left alone",
                       save.SavePath(), k, id, table.GetFileName());
    }
    RefreshAlreadyDone();
    // Set last, so that reports arriving earlier are ignored instead of working on half-filled
    // lists.
    initialized_ = true;
}

// Puts each slot on the first level of its achievement. Ids run level by level, so with three
// levels slot 0 gets 1, slot 1 gets 4 and slot 12 gets 37.
void AchievementCheckManager::CreateAchievement() {
    PlayerData& save = PlayerData::Instance();
    // Always the 13 slots: a table with rows missing must not make every visit start the slots over.
    std::vector<int> ids(AchievementCount);
    for (int k = 0; k < AchievementCount; ++k)
        ids[static_cast<size_t>(k)] = k * AchiecementLevelMax + 1;
    // The lists are replaced together because they share the slot index; an old progress value
    // must not end up beside a new id.
    save.SetAchievementIds(ids);
    save.SetAchievementCurrentNum(std::vector<float>(AchievementCount, 0.0f));
    save.SetAchievementState(std::vector<int>(AchievementCount, 0));
    save.SetAchievementAreadyIsGet(std::vector<int>(AchievementCount, 0));
    RefreshIds();
    RefreshAlreadyDone();
}

void AchievementCheckManager::RefreshIds() {
    // Without a save the old copy stays; asking for the instance first avoids touching a save that
    // is not there.
    if (PlayerData::HasInstance()) AchievementIds = PlayerData::Instance().GetAchievementIds();
}

void AchievementCheckManager::RefreshAlreadyDone() {
    AchievementAlreadyDone.clear();
    // 0 is what an unfinished slot holds in the claimed list, and it is no achievement, so it
    // counts as done and a slot with id 0 is passed over.
    AchievementAlreadyDone.insert(0);
    if (!PlayerData::HasInstance()) return;
    for (int id : PlayerData::Instance().GetAchievementAreadyIsGet())
        AchievementAlreadyDone.insert(id);
}

// num is an amount to add for cumulative achievements and the new total for the others. With 7
// stored, a report of 3 gives 10 for the first kind and 3 for the second.
void AchievementCheckManager::Check(AchievementType type, int num) {
    if (!initialized_) return;
    const int t = static_cast<int>(type);
    if (t < 1 || t > AchievementCount) {
        Log::Error("achievements: a report of type {} is not a counter the table knows; ignored", t);
        return;
    }
    if (AchiecementArray[static_cast<size_t>(t - 1)][0] == -1) return;
    const AchievementData& table = AchievementData::Instance();
    PlayerData& save = PlayerData::Instance();
    for (size_t i = 0; i < AchievementIds.size(); ++i) {
        const int id = AchievementIds[i];
        if (!table.HasAchievement(id) || table.GetCheckType(id) != t) continue;
        // Ids enter this set when their last level is claimed, so a finished achievement stops
        // counting.
        if (AchievementAlreadyDone.count(id)) continue;
        const float current = save.GetAchievementCurrentNum(static_cast<int>(i));
        const float value = table.GetIsCumulative(id) ? current + static_cast<float>(num) : static_cast<float>(num);
        UpdateState(id, static_cast<int>(i), value);
    }
}

void AchievementCheckManager::UpdateState(int id, int index, float num) {
    PlayerData& save = PlayerData::Instance();
    const AchievementData& table = AchievementData::Instance();
    const float target = static_cast<float>(table.GetTargetNum(id));
    // Read again from the save, since num arrives as the complete new value and is only compared
    // with what is stored.
    const float current = save.GetAchievementCurrentNum(index);
    if (table.GetIsCumulative(id)) {
        // A running total goes on counting past the goal while the claim waits, so the kills made
        // meanwhile count toward the next level (which may then be claimable at once).
        if (num == current) return;
        save.SetAchievementCurrentNum(index, num);
    } else {
        // A goal once reached is held until it is claimed; a lower report afterwards cannot take
        // it away. The stored value is capped at the target, so 12 of 10 is kept as 10.
        if (current >= target) return;
        save.SetAchievementCurrentNum(index, std::min(num, target));
    }
    // The early returns above skip this, so a report that cannot change the slot does not redraw
    // the view.
    if (refreshView) refreshView();
}

// Recounts totals that can be read from the save, because the slot's progress was set to 0 on
// moving up and no new report may be due. The slot must already show the new id, since Check looks
// for it there. Types outside these cases wait for their next report.
void AchievementCheckManager::CheckAgainAfterGetReward(int id) {
    const AchievementData& table = AchievementData::Instance();
    if (!table.HasAchievement(id)) return;
    PlayerData& save = PlayerData::Instance();
    // Owned entries are those above level 0, as where the lists are stored.
    auto owned = [](const std::vector<int>& ids) {
        return static_cast<int>(std::count_if(ids.begin(), ids.end(), [](int v) { return IDTool::GetModelLevel(v) > 0; }));
    };
    switch (static_cast<AchievementType>(table.GetCheckType(id))) {
        case AchievementType::Role_Count:
            Check(AchievementType::Role_Count, owned(save.GetModelState()));
            break;
        case AchievementType::FullLevel_Role_Count: {
            const int max = ModelData::Instance().GetMaxLevel(kFirstHeroId);
            const std::vector<int> heroes = save.GetModelState();
            // A maximum of 0 means the level is unknown; without the test for it, heroes at level
            // 0 would count as fully levelled.
            const int full = static_cast<int>(std::count_if(heroes.begin(), heroes.end(), [max](int v) {
                return max > 0 && IDTool::GetModelLevel(v) == max;
            }));
            Check(AchievementType::FullLevel_Role_Count, full);
            break;
        }
        case AchievementType::Weapon_Count:
            Check(AchievementType::Weapon_Count, owned(save.GetWeaponState()));
            break;
        case AchievementType::FullLevel_Weapon_Count: {
            // The weapon limit comes through a link that may be unset; then max is 0 and no weapon
            // counts as full.
            const auto& maxOf = PlayerData::links().weaponMaxLevel;
            const std::vector<int> weapons = save.GetWeaponState();
            int full = 0;
            for (int w : weapons) {
                const int level = IDTool::GetModelLevel(w);
                const int max = maxOf ? maxOf(w) : 0;
                if (level > 0 && max > 0 && level == max) ++full;
            }
            Check(AchievementType::FullLevel_Weapon_Count, full);
            break;
        }
        case AchievementType::Total_StarsCount: {
            const std::vector<int> stars = save.GetLevelStarState();
            Check(AchievementType::Total_StarsCount, std::accumulate(stars.begin(), stars.end(), 0));
            break;
        }
        default:
            break;
    }
}

// Gives 0 for an index outside the slots, which also means no achievement.
int AchievementCheckManager::SlotId(int index) const {
    if (index < 0 || index >= static_cast<int>(AchievementIds.size())) return 0;
    return AchievementIds[static_cast<size_t>(index)];
}

AchievementCheckManager::GetState AchievementCheckManager::StateOf(int index) const {
    PlayerData& save = PlayerData::Instance();
    if (index < 0 || index >= static_cast<int>(AchievementIds.size())) return GetState::BeforeGet;
    // The claimed mark is tested first: a finished slot keeps its id and full progress, and would
    // otherwise look claimable again.
    const std::vector<int> done = save.GetAchievementAreadyIsGet();
    if (static_cast<size_t>(index) < done.size() && done[static_cast<size_t>(index)] != 0) return GetState::AfterGet;
    const AchievementData& table = AchievementData::Instance();
    const int id = SlotId(index);
    // A slot whose row is missing can never be claimed.
    if (!table.HasAchievement(id)) return GetState::BeforeGet;
    const std::vector<float> nums = save.GetAchievementCurrentNum();
    // A list shorter than the index counts as no progress instead of being read past its end.
    const float cur = static_cast<size_t>(index) < nums.size() ? nums[static_cast<size_t>(index)] : 0.0f;
    return Whole(cur) < table.GetTargetNum(id) ? GetState::BeforeGet : GetState::NowGet;
}

int AchievementCheckManager::ClaimableCount() const {
    int count = 0;
    for (int i = 0; i < static_cast<int>(AchievementIds.size()); ++i)
        if (StateOf(i) == GetState::NowGet) ++count;
    return count;
}

// shownId is the id the player saw when pressing. After a claim below the last level the slot
// shows another id, so a second press with the old one fails here and pays nothing. All tests come
// before the first payment.
bool AchievementCheckManager::Claim(int index, int shownId) {
    if (!initialized_ || SlotId(index) != shownId || StateOf(index) != GetState::NowGet) return false;
    const AchievementData& table = AchievementData::Instance();
    const RewardData& rewards = RewardData::Instance();
    PlayerData& save = PlayerData::Instance();
    const int id = shownId;
    const std::vector<int> rewardIds = table.GetRewardIdArr(id);
    const std::vector<int> rewardCounts = table.GetRewardCountArr(id);
    if (rewardIds.size() != rewardCounts.size())
        Log::Error("{} row {}: {} rewards and {} amounts; only the pairs are paid", table.GetFileName(), id,
                   rewardIds.size(), rewardCounts.size());
    // Pairs are paid up to the shorter list: three rewards with two amounts pay the first two.
    for (size_t i = 0; i < std::min(rewardIds.size(), rewardCounts.size()); ++i) {
        const std::string name = rewards.GetProperty("ItemType", rewardIds[i]);
        const auto item = PlayerData::ItemTypeFromName(name);
        // An unknown name and a weapon are both refused. Only this reward is left out; the others
        // are paid and the claim still goes through.
        if (!item || *item == PlayerData::ItemType::Weapon) {
            Log::Error("{} row {}: reward {} ({} row {}, column ItemType \"{}\") is not an item; not paid",
                       table.GetFileName(), id, rewardIds[i], rewards.GetFileName(), rewardIds[i], name);
            continue;
        }
        save.AddItemNum(*item, rewardCounts[i]);
    }
    const int level = table.GetLevel(id);
    // The next level of an achievement is the row right after it, which is why the id simply grows
    // by 1.
    if (level < AchiecementLevelMax) {
        const bool cumulative = table.GetIsCumulative(id);
        const int cur = Whole(save.GetAchievementCurrentNum(index));
        // A running total is carried over without its fraction: with goals of 10 and 50, a count
        // of 12.5 goes on as 12 of 50. Other counters go back to 0, because UpdateState would
        // ignore reports while the old value still met the new goal.
        save.SetAchievementCurrentNum(index, cumulative ? static_cast<float>(cur) : 0.0f);
        save.SetAchievementIds(index, id + 1);
        // The copy must follow the save before the recount, or Check would still find the old id
        // in the slot.
        RefreshIds();
        CheckAgainAfterGetReward(id + 1);
    } else {
        // On the last level the slot keeps its id, and the nonzero entry written here is what
        // makes StateOf answer AfterGet.
        save.SetAchievementAreadyIsGet(index, id);
        RefreshAlreadyDone();
    }
    // The reward and the slot's move go into one write: a crash keeps both or neither.
    if (!save.SaveData()) Log::Error("achievements: the claim could not be saved yet; it is kept for the next save");
    // Called after the slot has moved, so the view reads the new id and progress.
    if (refreshView) refreshView();
    return true;
}

}  // namespace hl
