#pragma once
// What a bot run started from the command line has before its scene loads: a fresh data folder and
// save, a seeded random source, the component types and templates. Level 0 is the endless mode; a
// level below 0 leaves the save's selection alone. With `keepLog` the log file is written as the game
// writes it, so its lines cost what they cost in a real run.
#include "app/ComponentTypes.h"
#include "core/GamePlayerUIControllor.h"
#include "core/MissionBox.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "progress/DailyMissionCheckManager.h"
#include "progress/PlayerData.h"

#include <cstdint>
#include <filesystem>

namespace hl::bench {

// A level ends at its first mission, and the bot goes on from the result to the menus. A bench that
// wants minutes of play on one level keeps the missions out of reach once the HUD has set them up
// (false until then): the road, the waves and the fights stay those of the level.
inline bool KeepLevelGoing() {
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
    MissionBox* box = hud && hud->missionBox ? hud->missionBox->GetComponent<MissionBox>() : nullptr;
    if (!box || box->missionList.empty()) return false;
    for (MissionStru& m : box->missionList)
        m.maxCount = 1e9f;
    return true;
}

inline void PrepareRun(const std::filesystem::path& dir, uint64_t seed, int level, bool keepLog = false) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    DataFolder::Set(dir.string());
    if (keepLog) Log::Init(DataFolder::File("hordeline.log").string(), true);
    PlayerPrefs::Reload();
    PlayerData::ResetInstance();
    Random::InitState(seed);
    GlobalConst::ResetForTests();
    GlobalConst::FirstIn = true;
    RegisterComponentTypes();
    Templates::LoadAll();
    // As the game does at start: the daily missions count the run's kills.
    DailyMissionCheckManager::StartUp();
    if (level < 0) return;
    PlayerData::Instance().SetGameMode(level == 0 ? "WuJin" : "Level");
    if (level > 0) PlayerData::Instance().SetSelectedLevel(level);
}

}  // namespace hl::bench
