/*
 * Checks that a progress reset first writes the played save to a dated backup file and then starts
 * the save over, and that a backup which cannot be written changes nothing. The fixture builds a
 * played save in a temporary folder under a pinned clock, and each test runs the reset on it.
 * Results are read both from disk and through the PlayerData singleton, so the data folder has to
 * be set before the save is created.
 */
#include "progress/ProgressReset.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SafeFile.h"
#include "progress/GameClock.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

namespace hl {
namespace {

namespace fs = std::filesystem;
using ResetItem = PlayerData::ItemType;

class ProgressResetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerPrefs::SetString("KeyString", "testkey1");
        PlayerData::ResetInstance();
        PlayerData::links() = {};
        // The pinned 09:30 on 1 January 2027 is where the "2027-01-01-0930" in the expected backup
        // names comes from.
        GameClock::nowOverride = *GameClock::FromDate({2027, 1, 1, 9, 30, 0});
        PlayerData& save = PlayerData::Instance();
        // Coins and level are set away from what a new save holds, so a value left over from
        // before the reset shows up.
        save.SetItemNum(ResetItem::Coin, 98765);
        save.SetCurrentChallengeLevel(12);
        save.SetMusicVolume(0.3f);
        ASSERT_TRUE(save.SaveData());
    }
    void TearDown() override {
        // The override and the singleton are static and outlive the fixture, so the next test
        // would otherwise start with them.
        GameClock::nowOverride.reset();
        PlayerData::ResetInstance();
    }
    // An unreadable file gives "<missing>", so a save that vanished compares unequal to the
    // earlier bytes.
    std::string SaveBytes() const { return SafeFile::ReadAll(dir_.path() / "PlayerData").value_or("<missing>"); }

    test::TempDir dir_;
};

TEST_F(ProgressResetTest, TheBackupHoldsThePlayedDataAndTheSaveStartsOver) {
    const auto r = ProgressReset::Run(PlayerData::Instance());
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.backupFile, "PlayerData-backup-2027-01-01-0930.json");
    const auto text = SafeFile::ReadAll(dir_.path() / r.backupFile);
    ASSERT_TRUE(text);
    const auto backup = nlohmann::json::parse(*text);
    EXPECT_EQ(backup["Item"]["Coin"], 98765);
    EXPECT_EQ(backup["CurrentChallengeLevel"], 12);

    // The fresh save is on disk: a restart reads the defaults, with the music setting kept.
    PlayerData::ResetInstance();
    PlayerData& again = PlayerData::Instance();
    EXPECT_EQ(again.GetCurrentChallengeLevel(), 1);
    EXPECT_NE(again.GetItemNum(ResetItem::Coin), 98765);
    EXPECT_FLOAT_EQ(again.GetMusicVolume(), 0.3f);

    // A second reset in the same minute keeps the first backup.
    const auto second = ProgressReset::Run(again);
    ASSERT_TRUE(second.ok);
    // The clock has not moved, so both resets want the same name and the later one takes the
    // suffix "-2".
    EXPECT_EQ(second.backupFile, "PlayerData-backup-2027-01-01-0930-2.json");
    EXPECT_TRUE(fs::exists(dir_.path() / r.backupFile));
}

TEST_F(ProgressResetTest, AFailedBackupLeavesTheSaveAsItWas) {
    const std::string before = SaveBytes();
    // A data folder that cannot take a file (it is itself a file; even root cannot write there).
    DataFolder::Set(dir_.path() / "PlayerData");
    const auto r = ProgressReset::Run(PlayerData::Instance());
    // Put back before the checks, so they run against the real folder again. The bytes cover the
    // file, the getters the live object.
    DataFolder::Set(dir_.path());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.backupFile.empty());
    EXPECT_EQ(SaveBytes(), before);
    EXPECT_EQ(PlayerData::Instance().GetItemNum(ResetItem::Coin), 98765);
    EXPECT_EQ(PlayerData::Instance().GetCurrentChallengeLevel(), 12);
    // Matching on "backup" anywhere in the name also catches a partly written file with a
    // different ending.
    for (const auto& entry : fs::directory_iterator(dir_.path()))
        EXPECT_EQ(entry.path().filename().string().find("backup"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace hl
