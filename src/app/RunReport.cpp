/*
 * Gathers a run's figures from the live scene singletons into ordered JSON. Sample records pool
 * counts while the run plays; FillRun reads the managers, the run data and the hero, and closes
 * the pool lists with a last sample. KeepRun stores such a snapshot before the game scene goes,
 * and Fill then writes either the live figures or that snapshot, followed by the session-wide
 * sections. The sample lists are not cleared between runs, so they carry on from one run into the
 * next.
 */
#include "app/RunReport.h"
#include "frontend/UIGuideControllor.h"

#include "app/HeroBot.h"
#include "combat/PropObs.h"
#include "combat/DropItemManage.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/HitControl.h"
#include "core/MissionBox.h"
#include "core/GameEndingScoreControllor.h"
#include "core/PlayerController.h"
#include "frontend/ModuleReport.h"
#include "frontend/SignInControllor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"
#include "progress/AchievementCheckManager.h"
#include "progress/PlayerData.h"
#include "streaming/CreateRoadManager.h"
#include "streaming/CreateSectionManager.h"

#include <algorithm>
#include <cmath>

namespace hl {

namespace {

const char* const kPools[] = {"RoadPool", "ItemPool", "WeaponPool", "ParticlePool", "DropItemPool"};

}  // namespace

void RunReport::Sample(double seconds, double planned) {
    // An unknown length, or three samples already taken, ends the quarter sampling; the closing
    // sample comes from FillRun instead.
    if (planned <= 0.0 || nextQuarter_ > 3) return;
    // With planned = 60 the samples fall at the first calls at or after 15, 30 and 45 seconds. One
    // call takes at most one sample, so a step that jumps over two marks catches up on the next
    // call.
    if (seconds >= planned * nextQuarter_ / 4.0) {
        TakeSample(seconds);
        ++nextQuarter_;
    }
}

void RunReport::TakeSample(double seconds) {
    // Kept to the millisecond: 15.01649 becomes 15.016.
    sampleTimes_.push_back(std::round(seconds * 1000.0) / 1000.0);
    for (const char* name : kPools) {
        Pool* pool = PoolManager::Find(name);
        // A pool that is not found still records 0, which keeps every name's list the same length
        // as sampleTimes_, so that index i means the same moment in all of them.
        poolBuilt_[name].push_back(pool ? pool->BuiltCount() : 0);
    }
}

void RunReport::FillRun(nlohmann::ordered_json& out, double seconds) {
    if (auto* road = CreateRoadManager::Instance()) {
        auto& r = out["road"];
        // Segments taken back plus those still laid: a recycle index of 12 with 5 in the table
        // gives 17 created.
        r["created"] = road->recycleTableIndex + static_cast<int>(road->roadTable.size());
        r["recycled"] = road->recycleTableIndex;
        r["live"] = road->roadTable.size();
    }
    if (auto* sections = CreateSectionManager::Instance()) {
        sections->FillReport(out["sections"]);
    }
    if (GameData* data = GameData::Instance()) {
        out["paused"] = data->isPause;
        auto& run = out["run"];
        run["won"] = data->IsWin;
        run["kills"] = static_cast<int>(data->curKillCount());
        run["bossKills"] = static_cast<int>(data->curKillBossCount());
        run["score"] = static_cast<int>(data->curScore());
        run["coins"] = data->curCoin();
        run["jewels"] = data->curJewel();
        // One decimal is enough for the report: 87.46 becomes 87.5.
        run["hp"] = std::round(data->curHp() * 10.0f) / 10.0f;
        run["maxHp"] = data->maxHp;
        run["mp"] = std::round(data->curMp() * 10.0f) / 10.0f;
        // missions and combos
        run["stars"] = data->curStarCount();
        auto& missions = run["missions"];
        // Made an array up front so that a run without a HUD or mission box reports an empty list
        // and not null.
        missions = nlohmann::ordered_json::array();
        GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
        if (MissionBox* box = hud && hud->missionBox ? hud->missionBox->GetComponent<MissionBox>() : nullptr) {
            for (const MissionStru& m : box->missionList)
                missions.push_back({{"id", m.missionId}, {"done", m.isComplete}});
        }
        if (HitControl* combo = HitControl::Instance()) {
            auto& combos = run["combos"];
            combos["chainsPaid"] = combo->chainsPaid;
            combos["bestChain"] = combo->bestChain;
            combos["bonusTotal"] = combo->bonusTotal;
        }
        // pickups: collected by kind, and the items the bot used through the HUD's buttons
        auto& pickups = run["pickups"];
        // Likewise an empty object when nothing was picked up; only kinds with a count above zero
        // get a key.
        pickups = nlohmann::ordered_json::object();
        for (int kind = 0; kind < kPropKindCount; ++kind) {
            if (data->pickupCounts[kind] > 0)
                pickups[PropKindName(static_cast<PropKind>(kind))] = data->pickupCounts[kind];
        }
        if (HeroBot::enabled) HeroBot::FillReport(run["botUsed"]);
        // the tutorial steps shown and done in this run, in order
        UIGuideControllor::FillReport(run["guide"]);
        // drops
        const DropItemManage::DropCounts& dropped = DropItemManage::Instance().counts();
        auto& drops = run["drops"];
        auto& fruit = drops["fruit"];
        fruit = nlohmann::ordered_json::object();
        for (const auto& [type, count] : dropped.fruit) {
            if (count > 0) fruit[PlayerData::ItemTypeName(type)] = count;
        }
        drops["pickups"] = dropped.pickups;
        drops["orbs"] = dropped.orbs;
        drops["coinTokens"] = dropped.coinTokens;
        drops["jewelTokens"] = dropped.jewelTokens;
        drops["damageNumbers"] = dropped.hurtNumbers;
        drops["words"] = dropped.words;
        drops["labels"] = dropped.labels;
        // result: how the result screen ended the run and what it granted ("none" before it shows).
        {
            using Outcome = GameEndingScoreControllor::Outcome;
            const GameEndingScoreControllor* result = GameEndingScoreControllor::Instance;
            // Without a result screen the outcome is None, which reports "none" below and leaves
            // `granted` an empty object.
            const Outcome outcome = result ? result->outcome() : Outcome::None;
            run["result"] = outcome == Outcome::Won       ? "won"
                            : outcome == Outcome::Lost    ? "lost"
                            : outcome == Outcome::Endless ? "endless"
                                                          : "none";
            auto& granted = run["granted"];
            granted = nlohmann::ordered_json::object();
            if (result && outcome != Outcome::None) {
                const auto& g = result->granted();
                granted["coins"] = g.coin;
                granted["jewels"] = g.jewel;
                granted["score"] = g.score;
                auto items = [](const auto& list) {
                    // This `out` is the lambda's own object and hides the report parameter of the
                    // same name.
                    nlohmann::ordered_json out = nlohmann::ordered_json::object();
                    for (const auto& [type, count] : list) {
                        auto& slot = out[PlayerData::ItemTypeName(type)];
                        // A name seen for the first time yields a null slot, which counts as 0,
                        // and a repeated name adds up: entries of 3 and 2 under one name report 5.
                        // Plain assignment would keep only the last.
                        slot = (slot.is_number() ? slot.template get<int>() : 0) + count;
                    }
                    return out;
                };
                granted["fruits"] = items(g.fruits);
                granted["starRewards"] = items(g.starRewards);
                // Endless runs get neither star key; KeepRun then falls back to 0 stars for its
                // list entry.
                if (outcome != Outcome::Endless) {
                    granted["stars"] = result->iStarCount;
                    // Only stars beyond the earlier best count: 3 now against 1 before gives 2,
                    // and 2 against 3 is held at 0. A lost run reports 0 whatever the counts say.
                    granted["newStars"] =
                        outcome == Outcome::Won ? std::max(0, result->iStarCount - result->iOldStarCount) : 0;
                }
            }
        }
    }
    if (PlayerController* hero = PlayerController::Instance()) {
        auto& h = out["hero"];
        h["character"] = hero->selectedModelId;
        // The hero can be present without the run data, so each value taken from GameData has its
        // own fallback.
        h["weaponInHand"] = GameData::Instance() ? GameData::Instance()->curUseWeaponId : 0;
        h["shotsFired"] = hero->shotsFired;
        h["bulletsUsed"] = hero->bulletsUsed;
        h["distance"] = GameData::Instance() ? GameData::Instance()->curDistance() : 0.0f;
        h["dead"] = hero->isDead;
    }
    if (CreateRoadManager::Instance() || CreateSectionManager::Instance()) {
        // The closing sample leaves nextQuarter_ alone and is appended each time FillRun gets
        // here. It must come before the loop below, which calls back() on every list and needs at
        // least one entry in each.
        TakeSample(seconds);
        auto& pools = out["poolBuilt"];
        pools["atSeconds"] = sampleTimes_;
        for (const auto& [name, counts] : poolBuilt_) {
            // A pool whose latest count is zero is left out of the report altogether.
            if (counts.back() > 0) pools[name] = counts;
        }
    }
}

void RunReport::KeepRun(double seconds) {
    // Outside a game scene there is nothing to keep: the previous snapshot stays and no run is
    // counted.
    if (!GameData::Instance()) return;
    // Starts from an empty object so that no key of the run before survives; only the last run is
    // kept in full, while levels_ gains one short entry per run.
    kept_ = nlohmann::ordered_json::object();
    FillRun(kept_, seconds);
    ++runsLeft_;
    nlohmann::ordered_json entry;
    entry["level"] = PlayerData::Instance().GetSelectedLevel();
    entry["mode"] = PlayerData::Instance().GetGameMode();
    // FillRun has created this key, since GameData was checked above. The reference is const, and
    // reading an absent key through a const json is undefined, hence the contains() tests on the
    // lines that follow.
    const auto& run = kept_["run"];
    entry["result"] = run.contains("result") ? run["result"] : nlohmann::ordered_json("none");
    // Mixing a stored value with a temporary makes the conditional produce a copy, and the const
    // reference keeps that copy alive to the end of the function.
    const auto& granted = run.contains("granted") ? run["granted"] : nlohmann::ordered_json::object();
    entry["stars"] = granted.contains("stars") ? granted["stars"] : nlohmann::ordered_json(0);
    entry["coins"] = granted.contains("coins") ? granted["coins"] : nlohmann::ordered_json(0);
    // Both times are on the same clock, so a run started at 30.0 and kept at 95.25 lasts 65.25
    // seconds. RunStarted has to be called for each new run, or its time would include the runs
    // before.
    entry["seconds"] = std::round((seconds - runStartedAt_) * 1000.0) / 1000.0;
    entry["hpLeft"] = run.contains("hp") ? run["hp"] : nlohmann::ordered_json(0);
    levels_.push_back(std::move(entry));
}

namespace {

// Per achievement slot: its counter, the level shown, progress and goal, and whether it can be claimed
// now or its chain is finished.
void FillAchievements(nlohmann::ordered_json& out) {
    const AchievementCheckManager& checker = AchievementCheckManager::Instance();
    // Before the checker is initialised or the save exists, the key is left out, which differs
    // from an empty list.
    if (!checker.IsInitialized() || !PlayerData::HasInstance()) return;
    const AchievementData& table = AchievementData::Instance();
    PlayerData& save = PlayerData::Instance();
    auto& list = out["achievements"];
    list = nlohmann::ordered_json::array();
    const std::vector<float> nums = save.GetAchievementCurrentNum();
    for (int i = 0; i < static_cast<int>(checker.AchievementIds.size()); ++i) {
        const int id = checker.AchievementIds[static_cast<size_t>(i)];
        const auto state = checker.StateOf(i);
        nlohmann::ordered_json slot;
        slot["slot"] = i;
        slot["id"] = id;
        slot["type"] = table.GetCheckType(id);
        slot["level"] = table.GetLevel(id);
        // The progress list may be shorter than the slot list; slots past its end report 0.
        // Fractions are cut off, not rounded: 7.9 shows as 7.
        slot["progress"] = static_cast<size_t>(i) < nums.size() ? static_cast<int>(nums[static_cast<size_t>(i)]) : 0;
        slot["target"] = table.GetTargetNum(id);
        slot["claimable"] = state == AchievementCheckManager::GetState::NowGet;
        slot["finished"] = state == AchievementCheckManager::GetState::AfterGet;
        list.push_back(std::move(slot));
    }
}

}  // namespace

void RunReport::Fill(nlohmann::ordered_json& out, double seconds) {
    // Live figures win over the snapshot, so a fresh run hides the kept one here, though its short
    // entry still appears under `levels`.
    if (GameData::Instance()) {
        FillRun(out, seconds);
    } else if (!kept_.empty()) {
        // The run was over and its scene left (the result screen's ways out): the run as it stood then.
        for (const auto& [key, value] : kept_.items())
            out[key] = value;
    }
    if (runsLeft_ > 0) out["runsLeft"] = runsLeft_;
    if (!levels_.empty()) out["levels"] = levels_;
    ModuleReport::Fill(out);
    SignInControllor::FillReport(out);
    FillAchievements(out);
    // every tutorial step shown and done since the start, in order across the scenes
    UIGuideControllor::FillSessionReport(out["guide"]);
}

}  // namespace hl
