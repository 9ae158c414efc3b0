#pragma once
// What a bot run started from the command line has before its scene loads: a fresh data folder and
// save, a seeded random source, the component types and templates. Level 0 is the endless mode; a
// level below 0 leaves the save's selection alone. With `keepLog` the log file is written as the game
// writes it, so its lines cost what they cost in a real run.
#include "app/ComponentTypes.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/Templates.h"
#include "progress/PlayerData.h"

#include <cstdint>
#include <filesystem>

namespace hl::bench {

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
    if (level < 0) return;
    PlayerData::Instance().SetGameMode(level == 0 ? "WuJin" : "Level");
    if (level > 0) PlayerData::Instance().SetSelectedLevel(level);
}

}  // namespace hl::bench
