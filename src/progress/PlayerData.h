#pragma once
// The player's persistent progress: one JSON document (currencies, items, owned heroes and weapons,
// level progress, tutorial flags, achievements, daily missions, sign-in, sound settings, host flags),
// kept in memory and written as a whole to the enciphered save file "PlayerData" in the data folder at
// a few fixed moments (SaveData). The shipped default document "Data/PlayerData" gives every key its
// starting value and is the fall-back of every read.
//
// Lists are stored as text ("101|201|302") and come back as vectors; an empty vector means the stored
// text was empty (no list). Reads never throw: a value of the wrong kind, or a key missing from both
// documents, is logged once (naming the save file and the key) and reads as the default document's
// value, or 0 / false / "" when that does not help either.
//
// A save file that cannot be read (damaged, from another device, not ours) is never overwritten: it is
// set aside, the previous good copy is tried, and only then play starts over from a copy of the defaults.
#include "data/SingletonBase.h"
#include "platform/engine/Event.h"
#include "progress/UIGuideType.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hl {

class PlayerData : public SingletonBase<PlayerData> {
  public:
    using Json = nlohmann::ordered_json;

    // Countable items; their names are the keys of the "Item" object. Weapon marks weapon rewards and
    // has no count.
    enum class ItemType {
        Score = 0,
        Coin = 1,
        Jewel = 2,
        Strength = 3,
        DoubleCoin = 4,
        Magnet = 5,
        ProtectShield = 6,
        FlyBomb = 7,
        BulletTime = 8,
        ExtraPower = 9,
        RoleRelay = 10,
        Apple = 11,
        Pear = 12,
        Banana = 13,
        Grape = 14,
        Ginseng = 15,
        Ganoderma = 16,
        BulletCount = 17,
        Weapon = 18,
        ColorEgg = 19,
    };
    enum class GameMode { WuJin = 0, Level = 1 };

    // Where the current document came from at start-up.
    // SaveFileNotOpened: the file is there but may not be opened (its permissions); play runs on the
    // defaults and SaveData refuses to replace the file.
    enum class LoadSource { FirstStart, SaveFile, Backup, DefaultsAfterUnreadableSave, SaveFileNotOpened };

    static std::string ItemTypeName(ItemType type);  // a value outside the list gives its number
    static std::optional<ItemType> ItemTypeFromName(const std::string& name);
    static std::string GameModeName(GameMode mode);

    // PlayerData::Instance() is the process-wide save data, loaded from the data folder on first use;
    // ResetInstance() drops it so the next read loads again (tests).

    // Links to the achievement checker and the weapon table, which are built later (or, in tools, not at
    // all). Until they are set, reports go nowhere, like reports made before the checker's first set-up.
    struct Links {
        std::function<void(int type, int num)> achievementCheck;  // AchievementCheckManager.Check
        std::function<void()> refreshAchievementIds;              // AchievementCheckManager.RefreshIds
        std::function<void()> refreshAchievementAlreadyDone;  // AchievementCheckManager.RefreshAlreadyDone
        std::function<int(int weaponId)> weaponMaxLevel;      // WeaponData.GetMaxLevel
        std::function<void(int type, int num)> dailyMissionCheck;  // DailyMissionCheckManager.Check
        std::function<void()> beforeSave;  // counters kept outside the document write themselves in
    };
    static Links& links();

    explicit PlayerData(const std::string& fileName = "PlayerData");

    std::string DataFileName;
    Json miniJsonData = Json::object();              // the current document
    Json miniOriginalFileJsonData = Json::object();  // the default document
    LoadSource loadSource() const { return loadSource_; }

    hl::Event<int> CoinChangeEvent;
    hl::Event<int> JewelChangeEvent;
    hl::Event<int> StrengthChangeEvent;
    hl::Event<int> ProtectSheildChangeEvent;
    hl::Event<int> FlyBombChangeEvent;
    hl::Event<int> BulletTimeChangeEvent;
    hl::Event<int> EggChangeEvent;
    hl::Event<int> UpdateModelChangeEvent;
    hl::Event<int> UpdateWeaponChangeEvent;
    hl::Event<int> UpdateWeaponEquipChangeEvent;
    // Every scene change through the loading page drops all subscribers.
    void ClearChangeEvents();

    void InitData(const std::string& fileName);
    // Writes the current document to the save file; false (logged) when it could not be written, in
    // which case the previous file stays as it was, and always false after a start whose save file
    // could not be opened.
    bool SaveData();
    std::string SavePath() const;

    // Raw document access; a failed read logs and gives null.
    Json GetProperty(const std::string& keyName);
    Json GetProperty(const std::string& keyName, const std::string& secondKeyName);
    void SetProperty(const std::string& keyName, Json value);
    void SetProperty(const std::string& keyName, const std::string& secondKeyName, Json value);

    // Item counts ("Item" → name). Weapon, or a value or name outside the list, logs "Error Type : "
    // and the name: the getter returns 0, the setter stores nothing.
    int GetItemNum(ItemType type);
    int GetItemNum(const std::string& typeName);
    void SetItemNum(ItemType type, int num);
    void SetItemNum(const std::string& typeName, int num);
    void AddItemNum(ItemType type, int num);
    void AddItemNum(const std::string& typeName, int num);
    // No lower bound: callers check the stock before spending.
    void ReduceItemNum(ItemType type, int num);
    void ReduceItemNum(const std::string& typeName, int num);

    // Heroes. Ids are type × 100 + level.
    int GetSelectedModel();
    void SetSelectedModel(int modelId);
    std::vector<int> GetModelState();
    void SetModelState(const std::vector<int>& ids);
    // Replaces the owned id of the same type in place, or appends a new type; raises UpdateModelChangeEvent.
    void UpdateModelState(int modelId);

    // Weapons. Ids like hero ids; level 0 means not owned.
    int GetSelectWeapon();
    void SetSelectWeapon(int weaponId);
    std::vector<int> GetWeaponState();
    // Stores the owned list, reports the weapon achievements and brings the equipped list up to date.
    void SetWeaponState(const std::vector<int>& ids);
    // Like UpdateModelState; a replacement also selects the weapon. Raises UpdateWeaponChangeEvent.
    void UpdateWeaponState(int weaponId);
    std::vector<int> GetEquipWeaponState();
    // Raises UpdateWeaponEquipChangeEvent with the last id (not raised for an empty list).
    void SetEquipWeaponState(const std::vector<int>& ids);
    void ChangeEquipWeapon(int weaponId);
    bool IsEquipWeapon(int weaponId);
    void UpdateEquipWeaponState();

    std::string GetGameMode();
    void SetGameMode(const std::string& mode);  // only "WuJin" or "Level"; anything else is ignored
    bool IsWuJinGameMode();
    bool IsLevelGameMode();

    int GetSelectedLevel();
    void SetSelectedLevel(int levelId);
    int GetCurrentChallengeLevel();
    void SetCurrentChallengeLevel(int levelId);
    int GetPassedLevel();
    void SetPassedLevel(int levelId);

    // Entry n − 1 is the best star count of level n.
    std::vector<int> GetLevelStarState();
    int GetLevelStarState(int level);
    void SetLevelStarState(const std::vector<int>& stars);
    void SetLevelStarState(int level, int starNum);

    // One entry per level, each the completed mission ids joined by "*".
    std::vector<std::string> GetLevelMissionState();
    bool GetLevelMissionState(int level, int missionId);
    void SetLevelMissionState(const std::vector<std::string>& entries);
    void SetLevelMissionState(int level, const std::vector<int>& missionIds);

    void SetIsUnlockWuJinState(bool state);
    bool GetIsUnlockWuJinState();
    bool GetNewPlayerState();
    void SetNewPlayerToFalse();
    bool GetUIGuideState(UIGuideType type);
    void SetUIGuideToFalse(UIGuideType type);

    int GetForeverNoLimitBullet();
    void SetForeverNoLimitBullet(int state);
    int GetForeverDoubleCoin();
    void SetForeverDoubleCoin(int state);
    int GetFreeRebornTimes();
    void SetFreeRebornTimes(int times);
    void AddFreeRebornTimes();

    int GetSignInTimes();
    void SetSignInTimes(int times);
    std::string GetLastSignInDate();
    void SetLastSignInDate(const std::string& date);
    // 100-nanosecond ticks of the last stamina refill, stored as decimal text.
    int64_t GetStrengthRecoverLT();
    void SetStrengthRecoverLT(int64_t ticks);

    bool GetSoundState();
    void SetSoundState(bool on);
    bool GetMusicState();
    void SetMusicState(bool on);
    float GetSoundVolume();
    void SetSoundVolume(float volume);
    float GetMusicVolume();
    void SetMusicVolume(float volume);
    bool GetRoleRelaySkill();

    // Achievement slots. The slot accessors log "Error Index !" for an index outside the list and do
    // nothing (getters give 0).
    std::vector<int> GetAchievementIds();
    void SetAchievementIds(const std::vector<int>& ids);
    void SetAchievementIds(int checkIndex, int value);
    std::vector<float> GetAchievementCurrentNum();
    float GetAchievementCurrentNum(int checkIndex);
    void SetAchievementCurrentNum(const std::vector<float>& nums);
    void SetAchievementCurrentNum(int checkIndex, float value);
    void SetAchievementState(const std::vector<int>& states);
    std::vector<int> GetAchievementAreadyIsGet();
    int GetAchievementAreadyIsGet(int checkIndex);
    void SetAchievementAreadyIsGet(const std::vector<int>& ids);
    void SetAchievementAreadyIsGet(int checkIndex, int value);

    std::vector<int> GetDailyMissionCurNum();
    void SetDailyMissionCurNum(const std::vector<int>& nums);  // fewer than two entries: ignored
    std::vector<int> GetDailyMissionGetState();
    void SetDailyMissionGetState(const std::vector<int>& states);
    std::vector<int> GetDailMissionCurMissionId();
    void SetDailyMissionCurMissionId(const std::vector<int>& ids);
    std::string GetDailyMissionDateTime();
    void SetDailyMissionDateTime(const std::string& dateTime);

    bool GetIsAdPayVersion();
    void SetIsAdPayVersion(bool state);
    bool GetPlayFingerGuideState();
    void SetPlayFingerGuideState(bool state);
    bool GetPlayBreathingEffectState();
    void SetPlayBreathingEffectState(bool state);

  private:
    // A key of the document: top level when `second` is empty.
    struct Key {
        std::string first;
        std::string second;
    };
    Json Read(const Key& key);
    const Json* DefaultAt(const Key& key) const;
    void Store(const Key& key, Json value);
    void LogOnce(const Key& key, const std::string& problem);
    std::string KeyText(const Key& key) const;

    int ExactInt(const Key& key);
    bool ExactBool(const Key& key);
    int ParsedInt(const Key& key);
    int64_t ParsedLong(const Key& key);
    float ParsedFloat(const Key& key);
    bool ParsedBool(const Key& key);
    std::string Text(const Key& key);
    template <typename T>
    std::vector<T> List(const Key& key, char split = '|');
    template <typename T>
    void StoreList(const Key& key, const std::vector<T>& list);

    std::optional<ItemType> CountedItem(ItemType type);
    void RaiseItemEvent(ItemType type, int num);
    bool ValidSlot(size_t size, int index);

    std::optional<Json> DecodeSave(const std::string& contents, const std::string& password,
                                   std::string* why) const;

    LoadSource loadSource_ = LoadSource::FirstStart;
    bool saveBlocked_ = false;
    std::set<std::string> reported_;
};

}  // namespace hl
