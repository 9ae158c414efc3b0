/*
 * Tests the player's save data against real files in a temporary folder. The fixture points the
 * data folder there, stores a known cipher key and drops the shared PlayerData instance, so the
 * next call to Instance() loads afresh. Tests either write an enciphered save and then load it, or
 * change the loaded data, call SaveData() and load once more. The instance, the preferences and
 * the links() callbacks are shared by the whole process, so the fixture sets them up anew for each
 * test. Later tests cover damaged, interrupted and locked files, and the last one compares the
 * cipher with a standard tool's output.
 */
#include "progress/PlayerData.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SafeFile.h"
#include "progress/DesCode.h"
#include "progress/FileTool.h"
#include "progress/SaveJsonWriter.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <limits>

namespace hl {
namespace {
namespace fs = std::filesystem;
using Json = PlayerData::Json;
using PlayerDataItem = PlayerData::ItemType;

// DES takes a key of eight bytes, so this text has exactly eight ASCII characters.
constexpr const char* kKey = "testkey1";

// GoogleTest builds a new fixture object for each test, so dir_ and defaults_ are not carried from
// one test to another.
class PlayerDataTest : public ::testing::Test {
  protected:
    // The folder has to be set before the preferences reload, because prefs.json lies in it.
    // Nothing is loaded into PlayerData here, which leaves a test free to write a save file or
    // change the key before its first Instance() call.
    void SetUp() override {
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerPrefs::SetString("KeyString", kKey);
        PlayerData::ResetInstance();
        PlayerData::links() = {};
        defaults_ = Json::parse(Resources::LoadText("Data/PlayerData"));
    }
    // Callbacks that tests put into links() capture local variables by reference. Left in place,
    // they could be called by a later test when those variables no longer exist.
    void TearDown() override {
        PlayerData::ResetInstance();
        PlayerData::links() = {};
    }

    fs::path SaveFile() const { return dir_.path() / "PlayerData"; }

    static void WriteRaw(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    // A missing file reads as the text "<missing>", so a failed comparison shows a plain value
    // instead of touching an empty optional.
    static std::string ReadRaw(const fs::path& p) { return SafeFile::ReadAll(p).value_or("<missing>"); }

    // Writes one enciphered line ended by a newline, the layout that ReadSave() takes apart. The
    // result is dereferenced directly, so the key must be one that DES can use.
    void WriteSave(const std::string& json, const std::string& key = kKey) {
        WriteRaw(SaveFile(), *DesCode::EncryptDES(json, key) + "\n");
    }
    // The defaults with some keys changed, as an older or a played save would hold them.
    void WriteSaveFrom(const std::function<void(Json&)>& edit) {
        // Edits a copy, so defaults_ stays as loaded and can still supply the expected values
        // afterwards.
        Json doc = defaults_;
        edit(doc);
        WriteSave(SaveJsonWriter::Write(doc));
    }
    // Reads the file without going through PlayerData, so it shows what is really on disk. It
    // works only while saves are enciphered with kKey; tests that change KeyString check their
    // result through a loaded instance instead.
    Json ReadSave() const {
        // Only the text before the first newline is deciphered, as the newline is not part of the
        // Base64. Without a newline, find() gives npos and substr() takes the whole text.
        const std::string line = ReadRaw(SaveFile());
        return Json::parse(*DesCode::DecryptDES(line.substr(0, line.find('\n')), kKey));
    }
    // A fresh process: the save data loads again from disk.
    PlayerData& Reload() {
        // The former instance is dropped, so callers work with the returned reference and not with
        // one they took earlier.
        PlayerData::ResetInstance();
        return PlayerData::Instance();
    }

    test::TempDir dir_;
    Json defaults_;
};

TEST_F(PlayerDataTest, FirstStartCopiesTheDefaultsAtOnce) {
    PlayerData& data = PlayerData::Instance();
    EXPECT_EQ(data.loadSource(), PlayerData::LoadSource::FirstStart);
    // Nothing has called SaveData() yet, so this file can only come from the load itself.
    ASSERT_TRUE(fs::exists(SaveFile()));
    EXPECT_EQ(ReadSave(), defaults_);
    const int coins = defaults_["Item"]["Coin"].get<int>();
    EXPECT_EQ(data.GetItemNum(PlayerDataItem::Coin), coins);

    // The five extra coins tell a load of the saved file from a second first start, which would
    // give the plain default.
    data.AddItemNum(PlayerDataItem::Coin, 5);
    ASSERT_TRUE(data.SaveData());
    PlayerData& next = Reload();
    EXPECT_EQ(next.loadSource(), PlayerData::LoadSource::SaveFile);
    EXPECT_EQ(next.GetItemNum(PlayerDataItem::Coin), coins + 5);
}

TEST_F(PlayerDataTest, DefaultDocumentHoldsEveryKeyWithSensibleStart) {
    PlayerData& data = PlayerData::Instance();
    // Starts after the load, so the HasErrors() check at the end covers the reads below. A key
    // found in neither document, or a value of the wrong kind for an exact read, would log an
    // error.
    Log::Capture log;
    // Model and weapon ids are type * 100 + level, so 101 is type 1 at level 1.
    EXPECT_EQ(data.GetSelectedModel(), 101);
    EXPECT_EQ(data.GetModelState(), std::vector<int>{101});
    EXPECT_EQ(data.GetWeaponState(), std::vector<int>{101});
    EXPECT_EQ(data.GetEquipWeaponState(), std::vector<int>{101});
    EXPECT_EQ(data.GetSelectWeapon(), 101);
    EXPECT_TRUE(data.IsLevelGameMode());
    EXPECT_EQ(data.GetCurrentChallengeLevel(), 1);
    EXPECT_TRUE(data.GetNewPlayerState());
    for (size_t i = 0; i < kUIGuideTypeNames.size(); ++i)
        EXPECT_TRUE(data.GetUIGuideState(static_cast<UIGuideType>(i))) << kUIGuideTypeNames[i];
    EXPECT_EQ(data.GetAchievementIds().size(), 13u);
    EXPECT_EQ(data.GetAchievementIds()[12], 37);
    EXPECT_EQ(data.GetAchievementCurrentNum().size(), 13u);
    EXPECT_EQ(data.GetAchievementAreadyIsGet().size(), 13u);
    // Two entries are the least that SetDailyMissionCurNum() accepts; it ignores shorter lists.
    // The two lists compared next run in parallel and must have the same length.
    EXPECT_GE(data.GetDailyMissionCurNum().size(), 2u);
    EXPECT_EQ(data.GetDailyMissionCurNum().size(), data.GetDailyMissionGetState().size());
    EXPECT_EQ(data.GetDailMissionCurMissionId().size(), 2u);
    EXPECT_TRUE(data.GetSoundState());
    EXPECT_TRUE(data.GetMusicState());
    EXPECT_FLOAT_EQ(data.GetSoundVolume(), 1.0f);
    EXPECT_GT(data.GetItemNum(PlayerDataItem::Coin), 0);
    EXPECT_GT(data.GetItemNum(PlayerDataItem::Strength), 0);
    // Weapon is left out because reading it as an item logs an error. The results are dropped, as
    // only the log matters here.
    for (int t = 0; t <= 19; ++t) {
        if (t != static_cast<int>(PlayerDataItem::Weapon)) data.GetItemNum(static_cast<PlayerDataItem>(t));
    }
    for (const char* key : {"HuaFeiAmount", "HistoricHuaFeiAmount", "PhoneNumber", "LastSmashDate",
                            "SmashRecoverTick", "UseSmashTime", "IsAdPayVersion", "PlayFingerGuide",
                            "PlayBreathingEffect", "StrengthRecoverLT", "LastSignInDate", "SignInTimes"})
        EXPECT_TRUE(defaults_.contains(key)) << key;
    data.GetRoleRelaySkill();
    data.GetDailyMissionDateTime();
    EXPECT_FALSE(log.HasErrors());
}

TEST_F(PlayerDataTest, AccessorsStoreAndReadBackEveryKey) {
    // Setting and checking are separate because each check runs twice: right after its own setter,
    // and again after a save and reload. The rows share one instance, so a setter that disturbs an
    // earlier row's key is caught in the second pass.
    struct Row {
        const char* key;
        std::function<void(PlayerData&)> set;
        std::function<void(PlayerData&)> check;
    };
    // The weapon rows use the same ids, 103 and 402, for the owned list, the equipped list and the
    // selection, since changes to the owned weapons can rewrite the other two. Rows that disagreed
    // could fail in the second pass.
    const std::vector<Row> rows = {
        {"Item", [](PlayerData& d) { d.SetItemNum(PlayerDataItem::Jewel, 77); },
         [](PlayerData& d) { EXPECT_EQ(d.GetItemNum(PlayerDataItem::Jewel), 77); }},
        {"Item by name", [](PlayerData& d) { d.SetItemNum("Ganoderma", 3); },
         [](PlayerData& d) { EXPECT_EQ(d.GetItemNum("Ganoderma"), 3); }},
        {"SelectedModel", [](PlayerData& d) { d.SetSelectedModel(305); },
         [](PlayerData& d) { EXPECT_EQ(d.GetSelectedModel(), 305); }},
        {"ModelState",
         [](PlayerData& d) {
             d.SetModelState({101, 203, 305});
         },
         [](PlayerData& d) {
             // The extra parentheses keep the preprocessor from splitting the macro's arguments at
             // the commas inside the braces.
             EXPECT_EQ(d.GetModelState(), (std::vector<int>{101, 203, 305}));
         }},
        {"SelectWeapon", [](PlayerData& d) { d.SetSelectWeapon(402); },
         [](PlayerData& d) { EXPECT_EQ(d.GetSelectWeapon(), 402); }},
        {"WeaponState",
         [](PlayerData& d) {
             d.SetWeaponState({103, 402});
         },
         [](PlayerData& d) {
             EXPECT_EQ(d.GetWeaponState(), (std::vector<int>{103, 402}));
         }},
        {"EquipWeapon",
         [](PlayerData& d) {
             d.SetEquipWeaponState({103, 402});
         },
         [](PlayerData& d) {
             EXPECT_EQ(d.GetEquipWeaponState(), (std::vector<int>{103, 402}));
         }},
        {"GameMode", [](PlayerData& d) { d.SetGameMode("WuJin"); },
         [](PlayerData& d) {
             EXPECT_EQ(d.GetGameMode(), "WuJin");
             EXPECT_TRUE(d.IsWuJinGameMode());
             EXPECT_FALSE(d.IsLevelGameMode());
         }},
        {"SelectedLevel", [](PlayerData& d) { d.SetSelectedLevel(12); },
         [](PlayerData& d) { EXPECT_EQ(d.GetSelectedLevel(), 12); }},
        {"CurrentChallengeLevel", [](PlayerData& d) { d.SetCurrentChallengeLevel(13); },
         [](PlayerData& d) { EXPECT_EQ(d.GetCurrentChallengeLevel(), 13); }},
        {"PassedLevel", [](PlayerData& d) { d.SetPassedLevel(12); },
         [](PlayerData& d) { EXPECT_EQ(d.GetPassedLevel(), 12); }},
        {"LevelStarState",
         [](PlayerData& d) {
             d.SetLevelStarState({3, 2, 1});
         },
         [](PlayerData& d) { EXPECT_EQ(d.GetLevelStarState(2), 2); }},
        {"LevelMissionState",
         [](PlayerData& d) {
             d.SetLevelMissionState({"1*2", "3"});
         },
         [](PlayerData& d) {
             EXPECT_EQ(d.GetLevelMissionState(), (std::vector<std::string>{"1*2", "3"}));
         }},
        {"IsUnlockWuJin", [](PlayerData& d) { d.SetIsUnlockWuJinState(true); },
         [](PlayerData& d) { EXPECT_TRUE(d.GetIsUnlockWuJinState()); }},
        {"IsNewPlayer", [](PlayerData& d) { d.SetNewPlayerToFalse(); },
         [](PlayerData& d) { EXPECT_FALSE(d.GetNewPlayerState()); }},
        {"UIGuide", [](PlayerData& d) { d.SetUIGuideToFalse(UIGuideType::GameRebornGuide); },
         [](PlayerData& d) {
             EXPECT_FALSE(d.GetUIGuideState(UIGuideType::GameRebornGuide));
             EXPECT_TRUE(d.GetUIGuideState(UIGuideType::LevelInfoGuide));
         }},
        {"ForeverNoLimitBullet", [](PlayerData& d) { d.SetForeverNoLimitBullet(1); },
         [](PlayerData& d) { EXPECT_EQ(d.GetForeverNoLimitBullet(), 1); }},
        {"ForeverDoubleCoin", [](PlayerData& d) { d.SetForeverDoubleCoin(1); },
         [](PlayerData& d) { EXPECT_EQ(d.GetForeverDoubleCoin(), 1); }},
        {"FreeRebornTimes",
         [](PlayerData& d) {
             // The adding belongs in the setter, 2 + 1 = 3, because the check runs twice and must
             // leave the data as it is.
             d.SetFreeRebornTimes(2);
             d.AddFreeRebornTimes();
         },
         [](PlayerData& d) { EXPECT_EQ(d.GetFreeRebornTimes(), 3); }},
        {"SignInTimes", [](PlayerData& d) { d.SetSignInTimes(6); },
         [](PlayerData& d) { EXPECT_EQ(d.GetSignInTimes(), 6); }},
        {"LastSignInDate", [](PlayerData& d) { d.SetLastSignInDate("2024/3/5 8:07:09"); },
         [](PlayerData& d) { EXPECT_EQ(d.GetLastSignInDate(), "2024/3/5 8:07:09"); }},
        {"StrengthRecoverLT", [](PlayerData& d) { d.SetStrengthRecoverLT(638450000000000000LL); },
         [](PlayerData& d) { EXPECT_EQ(d.GetStrengthRecoverLT(), 638450000000000000LL); }},
        {"SoundState", [](PlayerData& d) { d.SetSoundState(false); },
         [](PlayerData& d) { EXPECT_FALSE(d.GetSoundState()); }},
        {"MusicState", [](PlayerData& d) { d.SetMusicState(false); },
         [](PlayerData& d) { EXPECT_FALSE(d.GetMusicState()); }},
        {"SoundVolume", [](PlayerData& d) { d.SetSoundVolume(0.35f); },
         [](PlayerData& d) { EXPECT_FLOAT_EQ(d.GetSoundVolume(), 0.35f); }},
        {"MusicVolume", [](PlayerData& d) { d.SetMusicVolume(1.0f); },
         [](PlayerData& d) { EXPECT_FLOAT_EQ(d.GetMusicVolume(), 1.0f); }},
        {"Achievement Ids", [](PlayerData& d) { d.SetAchievementIds(3, 11); },
         [](PlayerData& d) { EXPECT_EQ(d.GetAchievementIds()[3], 11); }},
        {"Achievement CurrentNum", [](PlayerData& d) { d.SetAchievementCurrentNum(2, 12345678.0f); },
         [](PlayerData& d) { EXPECT_EQ(d.GetAchievementCurrentNum(2), 12345678.0f); }},
        {"Achievement State", [](PlayerData& d) { d.SetAchievementState(std::vector<int>(13, 0)); },
         [](PlayerData& d) {
             // Looks at the raw stored value: a list is kept as one text, with its numbers joined
             // by '|'.
             EXPECT_EQ(d.GetProperty("Achievement", "State"), Json("0|0|0|0|0|0|0|0|0|0|0|0|0"));
         }},
        {"Achievement AlreadyIsGet", [](PlayerData& d) { d.SetAchievementAreadyIsGet(12, 39); },
         [](PlayerData& d) { EXPECT_EQ(d.GetAchievementAreadyIsGet(12), 39); }},
        {"DailyMission CurNum",
         [](PlayerData& d) {
             d.SetDailyMissionCurNum({4, 0, 12});
         },
         [](PlayerData& d) {
             EXPECT_EQ(d.GetDailyMissionCurNum(), (std::vector<int>{4, 0, 12}));
         }},
        {"DailyMission GetState",
         [](PlayerData& d) {
             d.SetDailyMissionGetState({1, 0, 0});
         },
         [](PlayerData& d) {
             EXPECT_EQ(d.GetDailyMissionGetState(), (std::vector<int>{1, 0, 0}));
         }},
        {"DailyMission CurMissionId",
         [](PlayerData& d) {
             d.SetDailyMissionCurMissionId({3, 8});
         },
         [](PlayerData& d) {
             EXPECT_EQ(d.GetDailMissionCurMissionId(), (std::vector<int>{3, 8}));
         }},
        {"DailyMission DateTime", [](PlayerData& d) { d.SetDailyMissionDateTime("2024/3/5 8:07:09"); },
         [](PlayerData& d) { EXPECT_EQ(d.GetDailyMissionDateTime(), "2024/3/5 8:07:09"); }},
        {"IsAdPayVersion", [](PlayerData& d) { d.SetIsAdPayVersion(true); },
         [](PlayerData& d) { EXPECT_TRUE(d.GetIsAdPayVersion()); }},
        {"PlayFingerGuide", [](PlayerData& d) { d.SetPlayFingerGuideState(false); },
         [](PlayerData& d) { EXPECT_FALSE(d.GetPlayFingerGuideState()); }},
        {"PlayBreathingEffect", [](PlayerData& d) { d.SetPlayBreathingEffectState(false); },
         [](PlayerData& d) { EXPECT_FALSE(d.GetPlayBreathingEffectState()); }},
        {"Chinese text", [](PlayerData& d) { d.SetProperty("PhoneNumber", "电话 138"); },
         [](PlayerData& d) { EXPECT_EQ(d.GetProperty("PhoneNumber"), Json("电话 138")); }},
    };
    // Spans the first load, both passes, the save and the reload, so an error logged in any of
    // them fails the test.
    Log::Capture log;
    PlayerData& data = PlayerData::Instance();
    for (const Row& r : rows) {
        r.set(data);
        SCOPED_TRACE(r.key);
        r.check(data);
    }
    ASSERT_TRUE(data.SaveData());
    PlayerData& again = Reload();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("after reload: ") + r.key);
        r.check(again);
    }
    EXPECT_FALSE(log.HasErrors());
}

TEST_F(PlayerDataTest, ExactAndParsedReadsFollowTheStoredKind) {
    WriteSaveFrom([](Json& d) {
        d["SelectedLevel"] = 2.5;         // exact: a float is refused
        d["SoundVolume"] = 1;             // parsed: a whole number reads as a float
        d["MusicVolume"] = "0.5";         // parsed: text works too
        d["ForeverNoLimitBullet"] = "1";  // parsed int from text
        d["IsUnlockWuJin"] = "TRUE";      // parsed bool, any letter case
        d["IsNewPlayer"] = "false";       // exact: text is refused
        d["StrengthRecoverLT"] = 1234567890123LL;
        d["FreeRebornTimes"] = "2";  // exact: text is refused
    });
    PlayerData& data = PlayerData::Instance();
    Log::Capture log;
    EXPECT_EQ(data.GetSelectedLevel(), 1);  // the default's value
    EXPECT_FLOAT_EQ(data.GetSoundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(data.GetMusicVolume(), 0.5f);
    EXPECT_EQ(data.GetForeverNoLimitBullet(), 1);
    EXPECT_TRUE(data.GetIsUnlockWuJinState());
    // The stored text says "false", so true can only be the default's value and not a lenient
    // reading of the text.
    EXPECT_TRUE(data.GetNewPlayerState());
    EXPECT_EQ(data.GetStrengthRecoverLT(), 1234567890123LL);
    EXPECT_EQ(data.GetFreeRebornTimes(), 0);
    // One error each for SelectedLevel, IsNewPlayer and FreeRebornTimes, the refused exact reads.
    // The parsed reads convert their values and add none.
    EXPECT_EQ(log.Count(Log::Level::Error), 3);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "\"SelectedLevel\""));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "\"FreeRebornTimes\""));
    // A value read every frame is reported once.
    data.GetSelectedLevel();
    EXPECT_EQ(log.Count(Log::Level::Error), 3);
}

// A count beyond 32 bits used to read as the default, so the next change wrote default + n over the
// player's stock. It reads as the limit, and a change never lowers it below that.
TEST_F(PlayerDataTest, NumbersBeyondThirtyTwoBitsReadClampedToTheLimit) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* name;
        const char* stored;
        int expected;
        bool logged;
    };
    const Case cases[] = {
        {"above", "3000000000", kMax, true},
        {"far above, beyond 64 bits", "123456789012345678901234567890", kMax, true},
        {"below", "-3000000000", kMin, true},
        {"at the limit", "2147483647", kMax, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(SaveFile());
        // With the previous row's backup still there, a failure to read this row's save could be
        // hidden by loading the older copy.
        fs::remove(SafeFile::BackupPath(SaveFile()));
        WriteSaveFrom([&](Json& d) {
            // The parser picks the number's kind: 3000000000 fits a 64-bit integer, while the
            // 30-digit value becomes a floating-point number. The clamping therefore has to work
            // for both kinds, and for the text stored in the next line.
            d["Item"]["Coin"] = Json::parse(c.stored);
            d["ForeverDoubleCoin"] = c.stored;  // a parsed integer, stored as text
        });
        PlayerData& data = Reload();
        Log::Capture log;
        EXPECT_EQ(data.GetItemNum(PlayerDataItem::Coin), c.expected);
        EXPECT_EQ(data.GetForeverDoubleCoin(), c.expected);
        // A stored 2147483647 reads the same as a clamped value, so only the log tells a legal
        // number at the limit from one beyond it.
        EXPECT_EQ(log.Contains(Log::Level::Error, "beyond the 32-bit range"), c.logged);
        data.AddItemNum(PlayerDataItem::Coin, 5);
        // At the upper limit adding 5 changes nothing. At the lower limit there is room above, so
        // the sum is -2147483648 + 5 = -2147483643.
        EXPECT_EQ(data.GetItemNum(PlayerDataItem::Coin), c.expected == kMin ? kMin + 5 : kMax);
        ASSERT_TRUE(data.SaveData());
        // The file now holds the 32-bit number as well: once the item has been changed and saved,
        // the oversized one is gone.
        EXPECT_EQ(ReadSave()["Item"]["Coin"], c.expected == kMin ? kMin + 5 : kMax);
    }
}

TEST_F(PlayerDataTest, ItemOperationsAndTheirErrors) {
    PlayerData& data = PlayerData::Instance();
    data.SetItemNum(PlayerDataItem::FlyBomb, 4);
    data.AddItemNum(PlayerDataItem::FlyBomb, 3);
    EXPECT_EQ(data.GetItemNum(PlayerDataItem::FlyBomb), 7);
    data.ReduceItemNum("FlyBomb", 10);  // no lower bound: callers check the stock
    EXPECT_EQ(data.GetItemNum(PlayerDataItem::FlyBomb), -3);

    // The sum below would be 2147484000, which is 353 above the largest int.
    data.SetItemNum(PlayerDataItem::Score, 2147483000);
    data.AddItemNum(PlayerDataItem::Score, 1000);  // stops at the limit instead of wrapping round
    EXPECT_EQ(data.GetItemNum(PlayerDataItem::Score), 2147483647);

    Log::Capture log;
    EXPECT_EQ(data.GetItemNum(PlayerDataItem::Weapon), 0);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Error Type : Weapon"));
    // Both writes must leave no trace. The document itself is searched, because a read that gives
    // 0 does not tell whether an entry exists.
    data.SetItemNum(PlayerDataItem::Weapon, 5);
    data.AddItemNum(PlayerDataItem::Weapon, 5);
    EXPECT_FALSE(data.miniJsonData["Item"].contains("Weapon"));
    // This value is cast from a bare number, and the error message shows that number where Weapon
    // above showed its name.
    EXPECT_EQ(data.GetItemNum(static_cast<PlayerDataItem>(42)), 0);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Error Type : 42"));
    EXPECT_EQ(data.GetItemNum("NoSuchItem"), 0);
    data.SetItemNum("NoSuchItem", 1);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Error Type : NoSuchItem"));
    EXPECT_FALSE(data.miniJsonData["Item"].contains("NoSuchItem"));
}

TEST_F(PlayerDataTest, ItemChangesRaiseTheirEvents) {
    PlayerData& data = PlayerData::Instance();
    struct Case {
        PlayerDataItem type;
        hl::Event<int>* event;  // null: no event
    };
    const Case cases[] = {
        {PlayerDataItem::Coin, &data.CoinChangeEvent},
        {PlayerDataItem::Jewel, &data.JewelChangeEvent},
        {PlayerDataItem::Strength, &data.StrengthChangeEvent},
        {PlayerDataItem::ProtectShield, &data.ProtectSheildChangeEvent},
        {PlayerDataItem::FlyBomb, &data.FlyBombChangeEvent},
        {PlayerDataItem::BulletTime, &data.BulletTimeChangeEvent},
        {PlayerDataItem::ColorEgg, &data.EggChangeEvent},
        {PlayerDataItem::Score, nullptr},
        {PlayerDataItem::Apple, nullptr},
        {PlayerDataItem::BulletCount, nullptr},
    };
    std::vector<std::pair<int, int>> seen;  // (event index, value)
    int owner = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The index i is captured by value, so each handler reports under its own row, while seen
        // is shared by reference. Rows with a null event attach nothing.
        if (cases[i].event)
            cases[i].event->AddLambda(&owner,
                                      [&seen, i](int v) { seen.emplace_back(static_cast<int>(i), v); });
    }
    // A second loop, so that all handlers are attached before the first change. An item that
    // raised another item's event would then show up under the wrong index.
    for (size_t i = 0; i < std::size(cases); ++i) {
        seen.clear();
        // The three calls give 10, then 10 + 5 = 15, then 15 - 1 = 14. Each raises the event once
        // and passes the new total, not the amount of the change.
        data.SetItemNum(cases[i].type, 10);
        data.AddItemNum(cases[i].type, 5);
        data.ReduceItemNum(cases[i].type, 1);
        const int k = static_cast<int>(i);
        const auto expected = cases[i].event ? std::vector<std::pair<int, int>>{{k, 10}, {k, 15}, {k, 14}}
                                             : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(seen, expected) << PlayerData::ItemTypeName(cases[i].type);
    }
    // Coin has had a handler since the first loop, so an empty list after the next set shows that
    // the handlers are gone.
    data.ClearChangeEvents();
    seen.clear();
    data.SetItemNum(PlayerDataItem::Coin, 1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(PlayerDataTest, OwnedHeroesAreReplacedByTypeOrAppended) {
    PlayerData& data = PlayerData::Instance();
    std::vector<int> events;
    data.UpdateModelChangeEvent.AddLambda(this, [&](int id) { events.push_back(id); });
    data.SetModelState({101, 201});
    // The type is the id divided by 100. Type 3 is not in the list yet, so 302 is appended; 305 is
    // type 3 again and takes the place of 302.
    data.UpdateModelState(302);
    EXPECT_EQ(data.GetModelState(), (std::vector<int>{101, 201, 302}));
    data.UpdateModelState(305);
    EXPECT_EQ(data.GetModelState(), (std::vector<int>{101, 201, 305}));
    // The handler was attached before SetModelState(), yet only the two updates appear: setting
    // the whole list does not raise this event.
    EXPECT_EQ(events, (std::vector<int>{302, 305}));
}

TEST_F(PlayerDataTest, OwnedWeaponsMoveSelectionReportAndKeepEquipmentCurrent) {
    PlayerData& data = PlayerData::Instance();
    std::vector<std::pair<int, int>> reports;
    PlayerData::links().achievementCheck = [&](int type, int num) { reports.emplace_back(type, num); };
    PlayerData::links().weaponMaxLevel = [](int) { return 10; };
    std::vector<int> weaponEvents;
    std::vector<int> equipEvents;
    data.UpdateWeaponChangeEvent.AddLambda(this, [&](int id) { weaponEvents.push_back(id); });
    data.UpdateWeaponEquipChangeEvent.AddLambda(this, [&](int id) { equipEvents.push_back(id); });

    data.SetEquipWeaponState({101, 201});
    data.SetWeaponState({101, 201});
    data.SetSelectWeapon(101);
    // The calls above can report and raise events too, as the end of this test shows for
    // SetWeaponState(). The lists are emptied so that they hold only what the updates cause.
    reports.clear();
    equipEvents.clear();

    data.UpdateWeaponState(301);  // a new type: appended, the selection stays
    EXPECT_EQ(data.GetWeaponState(), (std::vector<int>{101, 201, 301}));
    EXPECT_EQ(data.GetSelectWeapon(), 101);
    // Type 7 carries the number of owned weapons and type 8 the number at the highest level, which
    // the callback above puts at 10. Here three are owned and none has reached it.
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{8, 0}, {7, 3}}));

    reports.clear();
    data.UpdateWeaponState(210);  // an upgrade: replaced in place, selected, and the equipment follows
    EXPECT_EQ(data.GetWeaponState(), (std::vector<int>{101, 210, 301}));
    EXPECT_EQ(data.GetSelectWeapon(), 210);
    EXPECT_EQ(data.GetEquipWeaponState(), (std::vector<int>{101, 210}));
    // Weapon 210 is type 2 at level 10, so one weapon is now at the highest level. The owned count
    // stays 3, because 201 was replaced and not joined.
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{8, 1}, {7, 3}}));
    EXPECT_EQ(weaponEvents, (std::vector<int>{301, 210}));
    // The event carries the second equipped id. 201 was equipped already, so a handler must expect
    // an id that has not changed.
    EXPECT_EQ(equipEvents, (std::vector<int>{201, 210}));

    reports.clear();
    data.SetWeaponState({101, 200, 400});  // level 0 is not owned
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{8, 0}, {7, 1}}));
    // The equipped 210 becomes 200: the equipment follows the owned entry of the same type even
    // when its level is 0 and it no longer counts as owned.
    EXPECT_EQ(data.GetEquipWeaponState(), (std::vector<int>{101, 200}));
}

TEST_F(PlayerDataTest, ChangeEquipWeapon) {
    struct Case {
        std::vector<int> before;
        int id;
        std::vector<int> after;
    };
    // A second weapon joins {101}, but with two equipped the new one takes the place of the
    // second: {101, 203} with 302 becomes {101, 302}.
    const Case cases[] = {
        {{101}, 203, {101, 203}},      {{101, 203}, 302, {101, 302}},
        {{101, 203}, 105, {101, 203}},  // type 1 is always equipped in entry 0
        {{101, 203}, 300, {101, 203}},  // level 0: not owned
        {{101}, 100, {101}},
    };
    PlayerData& data = PlayerData::Instance();
    for (const Case& c : cases) {
        data.SetEquipWeaponState(c.before);
        data.ChangeEquipWeapon(c.id);
        EXPECT_EQ(data.GetEquipWeaponState(), c.after) << c.id;
    }
    data.SetEquipWeaponState({101, 302});
    // Only the type is compared. 305 matches the equipped 302 and 110 matches 101, while nothing
    // of type 2 is equipped.
    EXPECT_TRUE(data.IsEquipWeapon(305));
    EXPECT_TRUE(data.IsEquipWeapon(110));
    EXPECT_FALSE(data.IsEquipWeapon(203));
}

TEST_F(PlayerDataTest, LevelStars) {
    PlayerData& data = PlayerData::Instance();
    std::vector<std::pair<int, int>> reports;
    PlayerData::links().achievementCheck = [&](int type, int num) { reports.emplace_back(type, num); };
    EXPECT_EQ(data.GetLevelStarState(1), 0);  // no list yet
    EXPECT_TRUE(data.GetLevelStarState().empty());
    data.SetLevelStarState({3, 1});
    // Level 3 lies one past the end of the two stored entries, so the list grows by one.
    data.SetLevelStarState(3, 2);
    EXPECT_EQ(data.GetLevelStarState(), (std::vector<int>{3, 1, 2}));
    data.SetLevelStarState(1, 1);  // an overwrite, also with a lower number
    EXPECT_EQ(data.GetLevelStarState(), (std::vector<int>{1, 1, 2}));
    // Levels 4 and 0 lie just outside the three entries on either side, and both read as no stars.
    EXPECT_EQ(data.GetLevelStarState(4), 0);
    EXPECT_EQ(data.GetLevelStarState(0), 0);
    // Type 11 carries the sum of the stars after each change: 3 + 1 = 4, then 3 + 1 + 2 = 6, then
    // 1 + 1 + 2 = 4. The reported number can therefore go down.
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{11, 4}, {11, 6}, {11, 4}}));
}

TEST_F(PlayerDataTest, LevelMissions) {
    PlayerData& data = PlayerData::Instance();
    EXPECT_FALSE(data.GetLevelMissionState(1, 1));
    data.SetLevelMissionState(1, {2, 1});  // empty text: the entry alone
    // The order given is kept and not sorted: {2, 1} is stored as "2*1".
    EXPECT_EQ(data.GetProperty("LevelMissionState"), Json("2*1"));

    // Levels are separated by '|' and the mission numbers within a level by '*'. This text gives
    // level 1 the missions 1 and 2, and level 2 the mission 3.
    data.SetProperty("LevelMissionState", "1*2|3");
    data.SetLevelMissionState(2, {4});
    EXPECT_EQ(data.GetProperty("LevelMissionState"), Json("1*2|3*4"));
    // Setting the same mission again must not list it twice, so a caller need not look first.
    data.SetLevelMissionState(2, {4});
    EXPECT_EQ(data.GetProperty("LevelMissionState"), Json("1*2|3*4"));
    EXPECT_TRUE(data.GetLevelMissionState(2, 4));
    // Level 5 has no entry in the text at all, while level 1 has one that lacks mission 3. Both
    // read as false.
    EXPECT_FALSE(data.GetLevelMissionState(5, 4));
    EXPECT_FALSE(data.GetLevelMissionState(1, 3));
    data.SetLevelMissionState(3, {1, 2, 3});  // a new level: appended
    EXPECT_EQ(data.GetProperty("LevelMissionState"), Json("1*2|3*4|1*2*3"));
    // Mission 1 is already listed, so only 3 is added behind the stored numbers: "1*2" becomes
    // "1*2*3".
    data.SetLevelMissionState(1, {3, 1});  // union, in order
    EXPECT_EQ(data.GetProperty("LevelMissionState"), Json("1*2*3|3*4|1*2*3"));
}

TEST_F(PlayerDataTest, GameModeTakesOnlyItsTwoNames) {
    PlayerData& data = PlayerData::Instance();
    // Names have to match exactly: "wujin" differs only in letter case, and "Level " only by its
    // trailing space.
    for (const char* ignored : {"wujin", "Endless", "", "Level "})
        data.SetGameMode(ignored);
    EXPECT_EQ(data.GetGameMode(), "Level");
    data.SetGameMode(PlayerData::GameModeName(PlayerData::GameMode::WuJin));
    EXPECT_TRUE(data.IsWuJinGameMode());
}

TEST_F(PlayerDataTest, SlotAccessorsRefuseIndicesOutsideTheList) {
    PlayerData& data = PlayerData::Instance();
    int idRefreshes = 0;
    int doneRefreshes = 0;
    PlayerData::links().refreshAchievementIds = [&] { ++idRefreshes; };
    PlayerData::links().refreshAchievementAlreadyDone = [&] { ++doneRefreshes; };
    const std::vector<int> ids = data.GetAchievementIds();
    const int n = static_cast<int>(ids.size());
    // n is one past the last slot, the usual off-by-one. -1 would turn into a huge index if it
    // were converted to an unsigned type without a check.
    for (int bad : {n, -1, n + 5}) {
        Log::Capture log;
        data.SetAchievementIds(bad, 99);
        data.SetAchievementCurrentNum(bad, 5.0f);
        data.SetAchievementAreadyIsGet(bad, 7);
        EXPECT_EQ(data.GetAchievementCurrentNum(bad), 0.0f);
        EXPECT_EQ(data.GetAchievementAreadyIsGet(bad), 0);
        // Three setters and two getters log one error each. The capture is made inside the loop,
        // so the count starts again for each index.
        EXPECT_EQ(log.Count(Log::Level::Error), 5) << bad;
        EXPECT_TRUE(log.Contains(Log::Level::Error, "Error Index !"));
    }
    EXPECT_EQ(data.GetAchievementIds(), ids);
    // A refused index must not run the refresh callbacks either, since nothing changed that would
    // need refreshing.
    EXPECT_EQ(idRefreshes + doneRefreshes, 0);
    data.SetAchievementIds(0, 2);
    data.SetAchievementAreadyIsGet(0, 3);
    EXPECT_EQ(idRefreshes, 1);
    EXPECT_EQ(doneRefreshes, 1);
}

TEST_F(PlayerDataTest, DailyProgressOfFewerThanTwoEntriesIsIgnored) {
    PlayerData& data = PlayerData::Instance();
    data.SetDailyMissionCurNum({5, 6});
    data.SetDailyMissionCurNum({9});
    data.SetDailyMissionCurNum({});
    EXPECT_EQ(data.GetDailyMissionCurNum(), (std::vector<int>{5, 6}));
}

TEST_F(PlayerDataTest, EmptyListTextReadsAsNoList) {
    PlayerData& data = PlayerData::Instance();
    // An empty list is stored as empty text. Reading it back must give no entries, not a single 0
    // made from an empty piece, or the update below would end with two heroes.
    data.SetModelState({});
    EXPECT_EQ(data.GetProperty("ModelState"), Json(""));
    EXPECT_TRUE(data.GetModelState().empty());
    data.UpdateModelState(201);
    EXPECT_EQ(data.GetModelState(), std::vector<int>{201});
}

TEST_F(PlayerDataTest, MissingNestedKeysAreFilledInFromTheDefaults) {
    WriteSaveFrom([](Json& d) {
        d["DailyMission"].erase("DateTime");
        d["UIGuide"].erase("LeftRoleGuide");
        // Removes a whole object, where the two lines above remove single nested keys. Both kinds
        // end up in the saved file again, while the plain key removed next does not.
        d.erase("PlayerSkill");
        d.erase("SignInTimes");
    });
    PlayerData& data = PlayerData::Instance();
    EXPECT_EQ(data.loadSource(), PlayerData::LoadSource::SaveFile);
    EXPECT_EQ(data.GetDailyMissionDateTime(), defaults_["DailyMission"]["DateTime"].get<std::string>());
    EXPECT_TRUE(data.GetUIGuideState(UIGuideType::LeftRoleGuide));
    EXPECT_EQ(data.GetRoleRelaySkill(), defaults_["PlayerSkill"]["RoleRelay"].get<bool>());
    // A missing top-level key reads as the default without being copied in.
    EXPECT_EQ(data.GetSignInTimes(), 0);
    ASSERT_TRUE(data.SaveData());
    const Json saved = ReadSave();
    EXPECT_TRUE(saved["DailyMission"].contains("DateTime"));
    EXPECT_TRUE(saved["UIGuide"].contains("LeftRoleGuide"));
    EXPECT_EQ(saved["PlayerSkill"], defaults_["PlayerSkill"]);
    EXPECT_FALSE(saved.contains("SignInTimes"));
}

TEST_F(PlayerDataTest, NestedSetOnAMissingObjectStartsFromTheDefaults) {
    WriteSaveFrom([](Json& d) { d.erase("DailyMission"); });
    PlayerData& data = PlayerData::Instance();
    data.SetDailyMissionDateTime("2024/1/2 3:04:05");
    EXPECT_EQ(data.GetDailyMissionDateTime(), "2024/1/2 3:04:05");
    // Only the date was set, so these ids must come from the default object. The size check then
    // shows that no other nested key is lacking or extra.
    EXPECT_EQ(data.GetDailMissionCurMissionId(), (std::vector<int>{0, 0}));
    EXPECT_EQ(data.miniJsonData["DailyMission"].size(), defaults_["DailyMission"].size());
}

TEST_F(PlayerDataTest, KeysInNeitherDocumentFailSoftly) {
    PlayerData& data = PlayerData::Instance();
    Log::Capture log;
    // A key found in neither document gives a null value and a logged error, not an exception.
    // Callers of GetProperty() have to expect null.
    EXPECT_TRUE(data.GetProperty("NoSuchKey").is_null());
    EXPECT_TRUE(data.GetProperty("NoSuchObject", "x").is_null());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "\"NoSuchKey\""));
    // A default object without the nested key gets it as empty text, in both documents.
    EXPECT_EQ(data.GetProperty("DailyMission", "NewThing"), Json(""));
    EXPECT_EQ(data.miniJsonData["DailyMission"]["NewThing"], Json(""));
}

TEST_F(PlayerDataTest, UnknownKeysAreCarriedThrough) {
    WriteSaveFrom([](Json& d) {
        // Mixes an array, a whole number, a fraction, text and null, so each of these kinds has to
        // survive the load, the save and the cipher.
        d["FutureFeature"] = Json::parse(R"({"a":[1,2.5,"x"],"b":null})");
        d["Note"] = "第二版";
    });
    PlayerData& data = PlayerData::Instance();
    data.AddItemNum(PlayerDataItem::Coin, 1);
    ASSERT_TRUE(data.SaveData());
    const Json saved = ReadSave();
    EXPECT_EQ(saved["FutureFeature"], Json::parse(R"({"a":[1,2.5,"x"],"b":null})"));
    EXPECT_EQ(saved["Note"], Json("第二版"));
    // Key order is kept.
    std::vector<std::string> keys;
    // Sorted by name, Achievement would come before Item and UIGuide after Note, so a lost order
    // would show at either end.
    for (auto it = saved.begin(); it != saved.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys.front(), "Item");
    EXPECT_EQ(keys.back(), "Note");
}

TEST_F(PlayerDataTest, UnreadableSaveIsKeptAsideAndPlayStartsFromTheDefaults) {
    struct Case {
        const char* name;
        std::function<std::string()> contents;
    };
    const Case cases[] = {
        {"not Base64", [] { return std::string("%%% definitely not base64 %%%\n"); }},
        {"another device's key",
         [] { return *DesCode::EncryptDES(R"({"Item":{"Coin":9}})", "otherdev") + "\n"; }},
        {"not JSON", [] { return *DesCode::EncryptDES("{\"Item\":{\"Coin\":", kKey) + "\n"; }},
        {"JSON but not an object", [] { return *DesCode::EncryptDES("[1,2,3]", kKey) + "\n"; }},
        {"a foreign file", [] { return std::string("{\"Item\":{\"Coin\":9}}\n"); }},
        {"empty", [] { return std::string(); }},
        {"binary", [] { return std::string("\x89PNG\r\n\x1a\n\0\0", 10); }},
        // The JSON library copies documents recursively: this used to overflow the stack at every start.
        {"nested 100,000 levels deep",
         [] {
             // The brackets are balanced, so this is well-formed JSON: its depth, not a syntax
             // error, is what makes it unreadable.
             return *DesCode::EncryptDES("{\"Item\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
                                         kKey) +
                    "\n";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the save, its backup and the previous row's set-aside file, whose names all
        // begin the same way. A backup left over from the previous row could be loaded instead of
        // the defaults.
        for (auto& e : fs::directory_iterator(dir_.path())) {
            if (e.path().filename().string().rfind("PlayerData", 0) == 0) fs::remove(e.path());
        }
        const std::string original = c.contents();
        WriteRaw(SaveFile(), original);
        Log::Capture log;
        PlayerData& data = Reload();
        EXPECT_EQ(data.loadSource(), PlayerData::LoadSource::DefaultsAfterUnreadableSave);
        EXPECT_TRUE(log.Contains(Log::Level::Error, "could not be read"));
        EXPECT_EQ(data.GetItemNum(PlayerDataItem::Coin), defaults_["Item"]["Coin"].get<int>());
        const fs::path aside = SaveFile().string() + ".broken-1";
        EXPECT_EQ(ReadRaw(aside), original);
        // Play goes on and saves; the set-aside file stays untouched.
        data.AddItemNum(PlayerDataItem::Coin, 2);
        // Two saves in a row, because the second one turns the first into the backup. The
        // set-aside file has to survive both steps.
        ASSERT_TRUE(data.SaveData());
        ASSERT_TRUE(data.SaveData());
        EXPECT_EQ(ReadRaw(aside), original);
        EXPECT_EQ(Reload().GetItemNum(PlayerDataItem::Coin), defaults_["Item"]["Coin"].get<int>() + 2);
    }
}

TEST_F(PlayerDataTest, BothCopiesUnreadableAreBothKept) {
    WriteRaw(SaveFile(), "garbage\n");
    WriteRaw(SafeFile::BackupPath(SaveFile()), "older garbage\n");
    PlayerData& data = PlayerData::Instance();
    EXPECT_EQ(data.loadSource(), PlayerData::LoadSource::DefaultsAfterUnreadableSave);
    // After two saves both the save and the backup have been written anew, so the old contents can
    // be found only in the two .broken-1 files.
    ASSERT_TRUE(data.SaveData());
    ASSERT_TRUE(data.SaveData());
    EXPECT_EQ(ReadRaw(SaveFile().string() + ".broken-1"), "garbage\n");
    EXPECT_EQ(ReadRaw(SafeFile::BackupPath(SaveFile()).string() + ".broken-1"), "older garbage\n");
}

TEST_F(PlayerDataTest, InterruptedWritesLeaveAReadableSave) {
    {
        PlayerData& data = PlayerData::Instance();
        data.SetItemNum(PlayerDataItem::Coin, 111);
        ASSERT_TRUE(data.SaveData());
        data.SetItemNum(PlayerDataItem::Coin, 222);
        ASSERT_TRUE(data.SaveData());  // the 111 copy is now the backup
    }
    // A process that died while writing: a stale temporary file beside the save.
    WriteRaw(SaveFile().string() + ".tmp", "half a line");
    EXPECT_EQ(Reload().GetItemNum(PlayerDataItem::Coin), 222);
    EXPECT_EQ(PlayerData::Instance().loadSource(), PlayerData::LoadSource::SaveFile);
    // Besides the check that follows, this save moves a 222 copy into the backup, where 111 was.
    // The backup check further down relies on it.
    ASSERT_TRUE(PlayerData::Instance().SaveData());
    EXPECT_FALSE(fs::exists(SaveFile().string() + ".tmp"));

    // A primary cut short (a truncating writer that died): the previous good copy is used.
    const std::string full = ReadRaw(SaveFile());
    // Half the text has lost its end, so whatever the first half deciphers to cannot be the
    // complete JSON.
    WriteRaw(SaveFile(), full.substr(0, full.size() / 2));
    PlayerData& data = Reload();
    EXPECT_EQ(data.loadSource(), PlayerData::LoadSource::Backup);
    EXPECT_EQ(data.GetItemNum(PlayerDataItem::Coin), 222);
    // The damaged file is kept even though the backup was good.
    EXPECT_EQ(ReadRaw(SaveFile().string() + ".broken-1"), full.substr(0, full.size() / 2));
}

// A key text that cannot cipher used to fail every later save, so no progress was ever saved again. It is
// replaced as a missing one is (and stored at once); a save the new key cannot read is kept aside.
TEST_F(PlayerDataTest, AnUnusableKeyIsReplacedAndSavingGoesOn) {
    // The replacement key is the start of the device identifier, cut to the eight characters that
    // DES needs.
    const std::string deviceKey = Device::deviceUniqueIdentifier().substr(0, 8);
    struct Case {
        const char* name;
        std::string key;
        bool existingSave;
    };
    // The last row has the right number of characters but 8 * 3 = 24 bytes in UTF-8, so a test
    // that counted characters would let it through.
    const Case cases[] = {
        {"too short, first start", "short", false},
        {"too short, a save from the old key", "short", true},
        {"eight characters of three bytes each", "\u4e2d\u6587\u4e2d\u6587\u4e2d\u6587\u4e2d\u6587", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder, prefs.json included, so that the reload below makes the preferences
        // forget the previous row's key.
        for (auto& e : fs::directory_iterator(dir_.path()))
            fs::remove(e.path());
        PlayerPrefs::Reload();
        // Enciphered with kKey, not with the row's key. The device key that replaces the bad one
        // cannot read it, so this save has to be set aside.
        if (c.existingSave) WriteSave(R"({"Item":{"Coin":77}})");
        PlayerPrefs::SetString("KeyString", Json::parse("\"" + c.key + "\"").get<std::string>());
        Log::Capture log;
        PlayerData& data = Reload();
        EXPECT_TRUE(log.Contains(Log::Level::Error, "cannot key the save file"));
        if (c.existingSave) {
            EXPECT_EQ(data.loadSource(), PlayerData::LoadSource::DefaultsAfterUnreadableSave);
            EXPECT_TRUE(fs::exists(SaveFile().string() + ".broken-1"));
        }
        // The new key survives a restart: it was written to the preferences file at once.
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetString("KeyString"), deviceKey);
        data.AddItemNum(PlayerDataItem::Coin, 3);
        ASSERT_TRUE(data.SaveData());
        PlayerData& next = Reload();
        EXPECT_EQ(next.loadSource(), PlayerData::LoadSource::SaveFile);
        // The 77 coins of the old save are out of reach, so the count goes on from the default
        // plus 3.
        EXPECT_EQ(next.GetItemNum(PlayerDataItem::Coin), defaults_["Item"]["Coin"].get<int>() + 3);
    }
    // The same when the key goes bad while playing: the next save still lands.
    PlayerData& data = PlayerData::Instance();
    // The data is already loaded, so here SaveData() itself meets the bad key and has to replace
    // it before it can write.
    PlayerPrefs::SetString("KeyString", "short");
    data.SetItemNum(PlayerDataItem::Coin, 5);
    ASSERT_TRUE(data.SaveData());
    EXPECT_EQ(Reload().GetItemNum(PlayerDataItem::Coin), 5);
}

// Runs `check` where the files' permissions apply: as root, in a child that has given up root (root
// opens every file). `check` returns "" when all is well, else what went wrong.
std::string WithoutRoot(const fs::path& dir, const std::function<std::string()>& check) {
    if (::geteuid() != 0) return check();
    // The child runs under another user id, so a folder made by root must be opened to it for
    // listing and writing.
    fs::permissions(dir, fs::perms::all);
    // What the child changes in memory is lost when it ends, so its result comes back as text
    // through a pipe. For the same reason the check returns a message instead of using EXPECT
    // macros, whose failures would stay in the child.
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        // The group has to go first: once setuid() has given up root, the process may no longer
        // change its group.
        std::string result = ::setgid(65534) == 0 && ::setuid(65534) == 0 ? check() : "cannot drop root";
        if (::write(pipeFds[1], result.data(), result.size()) < 0) result.clear();
        ::_exit(result.empty() ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string out;
    char buf[512];
    // read() gives 0 only when each writing end is closed, which is why the parent closes its own
    // copy before this loop. Reading comes before waitpid() so that a child with a full pipe is
    // not left blocked while the parent waits for it.
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal may have written nothing, and an empty text alone would pass as
    // success.
    if (!WIFEXITED(status)) return "the check did not finish: " + out;
    return out;
}

// A save the game may not open is not damage: it used to be set aside and replaced by the defaults.
TEST_F(PlayerDataTest, ASaveThatMayNotBeOpenedIsLeftAloneAndNeverSavedOver) {
    PlayerData::Instance().SetItemNum(PlayerDataItem::Coin, 4321);
    ASSERT_TRUE(PlayerData::Instance().SaveData());
    // Puts the key on disk, since the check below reloads the preferences from prefs.json,
    // possibly in another process and as another user.
    PlayerPrefs::Save();
    PlayerData::ResetInstance();
    const std::string before = ReadRaw(SaveFile());
    fs::permissions(dir_.path() / "prefs.json", fs::perms::all);
    // Takes reading and writing away from the owner too. Renaming depends on the folder's
    // permissions and would still work, so the check has to look for a set-aside file itself.
    fs::permissions(SaveFile(), fs::perms::none);
    const std::string problem = WithoutRoot(dir_.path(), [&]() -> std::string {
        PlayerPrefs::Reload();
        Log::Capture log;
        PlayerData& data = Reload();
        if (data.loadSource() != PlayerData::LoadSource::SaveFileNotOpened) return "not reported as not opened";
        if (!log.Contains(Log::Level::Error, "cannot be opened")) return "no clear error";
        if (data.GetItemNum(PlayerDataItem::Coin) != defaults_["Item"]["Coin"].get<int>()) return "not on the defaults";
        data.AddItemNum(PlayerDataItem::Coin, 1);
        // Memory now holds the defaults plus one coin. Writing that out would replace the 4321
        // coins still in the file.
        if (data.SaveData()) return "saved over the file";
        if (!log.Contains(Log::Level::Error, "not saved")) return "the refused save is not logged";
        for (auto& e : fs::directory_iterator(dir_.path())) {
            if (e.path().filename().string().find("broken") != std::string::npos) return "set aside";
        }
        PlayerData::ResetInstance();
        return "";
    });
    EXPECT_EQ(problem, "");
    // Gives the owner access again; for a user other than root the two reads below would fail
    // without it.
    fs::permissions(SaveFile(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadRaw(SaveFile()), before);
    EXPECT_EQ(Reload().GetItemNum(PlayerDataItem::Coin), 4321);
}

// A save killed between its steps leaves temporary files; the next start clears them away.
TEST_F(PlayerDataTest, LeftoverTemporaryFilesAreRemovedAtTheNextStart) {
    PlayerData::Instance().SetItemNum(PlayerDataItem::Coin, 12);
    ASSERT_TRUE(PlayerData::Instance().SaveData());
    PlayerPrefs::Save();
    const std::vector<fs::path> leftovers = {SaveFile().string() + ".tmp", SaveFile().string() + ".bak.tmp",
                                             dir_.path() / "prefs.json.tmp"};
    for (const auto& p : leftovers)
        WriteRaw(p, "half a");
    // The preferences and the save data are loaded separately, so both reloads are needed before
    // looking for leftovers. The key and the coins show that the half-written text was not taken
    // for content.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("KeyString"), kKey);
    EXPECT_EQ(Reload().GetItemNum(PlayerDataItem::Coin), 12);
    for (const auto& p : leftovers)
        EXPECT_FALSE(fs::exists(p)) << p;
}

TEST_F(PlayerDataTest, FileToolReadsTheFirstLineAndWritesWholeFiles) {
    // The path ends in a slash, so a file name can be appended to it directly.
    EXPECT_EQ(FileTool::RootPath(), dir_.path().string() + "/");
    EXPECT_FALSE(FileTool::IsFileExists("Other"));
    {
        Log::Capture log;
        EXPECT_FALSE(FileTool::ReadFile("Other").has_value());
        EXPECT_TRUE(log.Contains(Log::Level::Error, "Other"));
    }
    ASSERT_TRUE(FileTool::createORwriteFile("Other", "first"));
    // The writer adds the newline that marks the end of the line ReadFile() returns.
    EXPECT_EQ(ReadRaw(dir_.path() / "Other"), "first\n");
    WriteRaw(dir_.path() / "Other", "line one\r\nline two\n");
    EXPECT_TRUE(FileTool::IsFileExists("Other"));
    // The carriage return goes with the line end, and the second line is left unread.
    EXPECT_EQ(FileTool::ReadFile("Other"), "line one");
}

TEST_F(PlayerDataTest, ReadsAFileMadeByAStandardDesCbcBase64Tool) {
    // PlayerData-openssl: the JSON beside it, enciphered by
    //   openssl enc -des-cbc -K 6669787475726538 -iv 1234567890ABCDEF | base64 -w0
    // (key text "fixture8").
    const fs::path fixtures = fs::path(HL_TEST_FIXTURES) / "progress";
    fs::copy_file(fixtures / "PlayerData-openssl", SaveFile());
    // Replaces the key stored by SetUp. This has to come before the first Instance() call, which
    // reads the save.
    PlayerPrefs::SetString("KeyString", "fixture8");
    PlayerData& data = PlayerData::Instance();
    EXPECT_EQ(data.loadSource(), PlayerData::LoadSource::SaveFile);
    EXPECT_EQ(data.GetItemNum(PlayerDataItem::Coin), 4321);
    EXPECT_EQ(data.GetItemNum(PlayerDataItem::Jewel), 7);
    EXPECT_EQ(data.GetItemNum(PlayerDataItem::Strength), defaults_["Item"]["Strength"].get<int>());  // filled in
    EXPECT_EQ(data.GetSelectedModel(), 203);
    EXPECT_EQ(data.GetModelState(), (std::vector<int>{101, 203}));
    EXPECT_TRUE(data.IsWuJinGameMode());
    EXPECT_FLOAT_EQ(data.GetSoundVolume(), 0.25f);
    EXPECT_EQ(data.GetProperty("PhoneNumber"), Json("中文"));
    // And our cipher gives the tool's bytes for the same text.
    const std::string plain = *SafeFile::ReadAll(fixtures / "PlayerData-openssl.plain.json");
    const std::string line = *SafeFile::ReadAll(fixtures / "PlayerData-openssl");
    // With a fixed key and starting block, DES in CBC mode gives the same bytes for the same text,
    // padding included, so the files can be compared whole.
    EXPECT_EQ(*DesCode::EncryptDES(plain, "fixture8") + "\n", line);
    // The writer is checked by itself: key order, spacing and number format must come back exactly
    // as they stand in the plain file.
    EXPECT_EQ(SaveJsonWriter::Write(Json::parse(plain)), plain);
}

}  // namespace
}  // namespace hl
