/*
 * Turns one input into a save file in a scratch data folder, loads it through the PlayerData
 * singleton, reads and changes it, then writes it out as JSON and parses that again. The data
 * folder, the preferences and the singleton are shared by the whole process, so order matters:
 * folder, preferences, save file, then a new instance. At the end the instance is dropped and the
 * caller's folder and preferences return.
 */
#include "FuzzTargets.h"

#include "FuzzSupport.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/DesCode.h"
#include "progress/PlayerData.h"
#include "progress/SaveJsonWriter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace hl::fuzz {
namespace {
namespace fs = std::filesystem;
using Item = PlayerData::ItemType;

// Both stored in the preferences and used to encipher odd inputs, so the two uses must stay the
// same for the loader to decipher the file.
constexpr const char* kKey = "fuzzkey1";

void Touch(PlayerData& d) {
    for (int t = -1; t <= 20; ++t)
        (void)d.GetItemNum(static_cast<Item>(t));
    (void)d.GetItemNum("Coin");
    (void)d.GetSelectedModel();
    // This list and the two below are kept because the changes at the end pick their arguments
    // from them.
    const auto models = d.GetModelState();
    (void)d.GetSelectWeapon();
    const auto weapons = d.GetWeaponState();
    const auto equipped = d.GetEquipWeaponState();
    (void)d.IsEquipWeapon(101);
    (void)d.GetGameMode();
    (void)d.IsWuJinGameMode();
    (void)d.IsLevelGameMode();
    (void)d.GetSelectedLevel();
    (void)d.GetCurrentChallengeLevel();
    (void)d.GetPassedLevel();
    (void)d.GetLevelStarState();
    for (int level = -1; level <= 3; ++level) {
        (void)d.GetLevelStarState(level);
        (void)d.GetLevelMissionState(level, 1);
    }
    (void)d.GetLevelMissionState();
    (void)d.GetIsUnlockWuJinState();
    (void)d.GetNewPlayerState();
    for (int g = 0; g <= 18; ++g)
        (void)d.GetUIGuideState(static_cast<UIGuideType>(g));
    (void)d.GetForeverNoLimitBullet();
    (void)d.GetForeverDoubleCoin();
    (void)d.GetFreeRebornTimes();
    (void)d.GetSignInTimes();
    (void)d.GetLastSignInDate();
    (void)d.GetStrengthRecoverLT();
    (void)d.GetSoundState();
    (void)d.GetMusicState();
    (void)d.GetSoundVolume();
    (void)d.GetMusicVolume();
    (void)d.GetRoleRelaySkill();
    (void)d.GetAchievementIds();
    (void)d.GetAchievementCurrentNum();
    (void)d.GetAchievementAreadyIsGet();
    for (int i = -1; i <= 2; ++i) {
        (void)d.GetAchievementCurrentNum(i);
        (void)d.GetAchievementAreadyIsGet(i);
    }
    (void)d.GetDailyMissionCurNum();
    (void)d.GetDailyMissionGetState();
    (void)d.GetDailMissionCurMissionId();
    (void)d.GetDailyMissionDateTime();
    (void)d.GetIsAdPayVersion();
    (void)d.GetPlayFingerGuideState();
    (void)d.GetPlayBreathingEffectState();

    // The compound changes, on whatever the document holds.
    d.AddItemNum(Item::Coin, 5);
    d.ReduceItemNum(Item::Jewel, 2);
    d.UpdateModelState(models.empty() ? 101 : models.back() + 1);
    d.UpdateWeaponState(weapons.empty() ? 201 : weapons.front() + 1);
    // Passes an id the loaded list already holds, or 203 when that list is empty.
    d.ChangeEquipWeapon(equipped.empty() ? 203 : equipped.back());
    d.UpdateEquipWeaponState();
    d.SetLevelStarState(2, 3);
    d.SetLevelMissionState(2, {4, 1});
    d.SetAchievementIds(0, 1);
    d.SetAchievementCurrentNum(0, 1.5f);
    d.SetAchievementAreadyIsGet(0, 1);
    d.SetDailyMissionCurNum(d.GetDailyMissionCurNum());
    d.AddFreeRebornTimes();
    d.SetUIGuideToFalse(UIGuideType::LevelInfoGuide);
    d.SetStrengthRecoverLT(d.GetStrengthRecoverLT() + 1);
}

}  // namespace

int SaveLoader(const uint8_t* data, size_t size) {
    // The first byte picks the file's form, so an empty input leaves before any shared state is
    // touched.
    if (size == 0) return 0;
    // A data folder of its own, with a fixed key in the preferences; the caller's is put back after.
    const fs::path folder = ScratchDir("save");
    const fs::path previous = DataFolder::Path();
    DataFolder::Set(folder);
    // Inputs in one process share this folder; clearing it keeps a result from depending on the
    // inputs that ran before.
    for (const auto& e : fs::directory_iterator(folder))
        fs::remove_all(e.path());
    PlayerPrefs::Reload();
    PlayerPrefs::SetString("KeyString", kKey);

    std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The bytes 01 7B 7D encipher "{}" and add a newline, while 02 7B 7D write "{}" unchanged. If
    // enciphering fails, the file holds just the newline.
    if (data[0] % 2 == 1) rest = DesCode::EncryptDES(rest, kKey).value_or("") + "\n";
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // PlayerData looks for it.
    std::ofstream(folder / "PlayerData", std::ios::binary) << rest;

    PlayerData::ResetInstance();
    PlayerData& d = PlayerData::Instance();
    Touch(d);
    // Whatever was read and changed must write back as JSON the game can read again.
    const std::string written = SaveJsonWriter::Write(d.miniJsonData);
    // The function returns 0 whatever happens, so aborting is what makes the fuzzer or the test
    // notice unreadable output.
    if (!JsonReader::Parse(written)) std::abort();
    PlayerData::ResetInstance();
    DataFolder::Set(previous);
    PlayerPrefs::Reload();
    return 0;
}

}  // namespace hl::fuzz
