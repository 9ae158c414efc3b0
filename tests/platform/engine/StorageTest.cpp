#include "platform/engine/DataFolder.h"
#include "platform/engine/JsonStore.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SafeFile.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hl {
namespace {
namespace fs = std::filesystem;

void WriteRaw(const fs::path& p, const std::string& s) {
    std::ofstream(p, std::ios::binary) << s;
}

bool IsJsonObject(const std::string& s) {
    return nlohmann::json::accept(s) && nlohmann::json::parse(s).is_object();
}

TEST(SafeFile, WriteKeepsPreviousCopyAsBackup) {
    test::TempDir dir;
    fs::path p = dir.path() / "save.json";
    ASSERT_TRUE(SafeFile::Write(p, "{\"v\":1}"));
    EXPECT_FALSE(fs::exists(SafeFile::BackupPath(p)));
    ASSERT_TRUE(SafeFile::Write(p, "{\"v\":2}"));
    EXPECT_EQ(*SafeFile::ReadAll(p), "{\"v\":2}");
    EXPECT_EQ(*SafeFile::ReadAll(SafeFile::BackupPath(p)), "{\"v\":1}");
    EXPECT_FALSE(fs::exists(p.string() + ".tmp"));
}

TEST(SafeFile, BrokenPrimaryIsSetAsideAndBackupUsed) {
    struct Case {
        const char* name;
        const char* primary;  // null: missing
        const char* backup;   // null: missing
        SafeFile::Source source;
        const char* contents;
        bool setAside;
    };
    const Case cases[] = {
        {"good primary", "{\"v\":2}", "{\"v\":1}", SafeFile::Source::Primary, "{\"v\":2}", false},
        {"broken primary", "{\"v\":", "{\"v\":1}", SafeFile::Source::Backup, "{\"v\":1}", true},
        {"missing primary", nullptr, "{\"v\":1}", SafeFile::Source::Backup, "{\"v\":1}", false},
        {"both broken", "garbage", "also garbage", SafeFile::Source::None, "", true},
        {"nothing", nullptr, nullptr, SafeFile::Source::None, "", false},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        fs::path p = dir.path() / "save.json";
        if (c.primary) WriteRaw(p, c.primary);
        if (c.backup) WriteRaw(SafeFile::BackupPath(p), c.backup);
        Log::Capture log;
        auto loaded = SafeFile::Load(p, IsJsonObject);
        EXPECT_EQ(loaded.source, c.source) << c.name;
        EXPECT_EQ(loaded.contents, c.contents) << c.name;
        EXPECT_EQ(!loaded.setAside.empty(), c.setAside) << c.name;
        if (c.setAside) {
            // The unreadable file is kept for the player, byte for byte, and never overwritten.
            EXPECT_EQ(*SafeFile::ReadAll(loaded.setAside), c.primary) << c.name;
            EXPECT_TRUE(log.Contains(Log::Level::Error, "could not be read")) << c.name;
        }
    }
}

TEST(PlayerPrefs, PersistAcrossReloadInTheDataFolder) {
    test::TempDir dir;
    DataFolder::Set(dir.path());
    PlayerPrefs::Reload();
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("KeyString", "abc");
    PlayerPrefs::SetInt("Count", 3);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetString("KeyString"), "abc");
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("KeyString", 7), 7);  // wrong type reads the fallback
    EXPECT_FALSE(PlayerPrefs::HasKey("Missing"));

    // A corrupt file does not take the settings down: the backup comes back.
    PlayerPrefs::SetInt("Count", 4);
    PlayerPrefs::Save();
    WriteRaw(dir.path() / "prefs.json", "{ broken");
    Log::Capture log;
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Count"), 3);
}

// A data folder that cannot be written used to log one error per frame, and tried a write per frame.
TEST(JsonStore, AnUnwritableFolderBacksOffLogsOnceAndSavesWhenItRecovers) {
    test::TempDir dir;
    const fs::path blocker = dir.path() / "data";
    WriteRaw(blocker, "a file where the folder should be");
    JsonStore store;
    store.Open(blocker / "prefs.json");
    Log::Capture log;
    constexpr int kFrames = 3600;
    for (int frame = 0; frame < kFrames; ++frame) {
        store.data()["frame"] = frame;
        store.MarkDirty();
        EXPECT_FALSE(store.SaveIfDirty());
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "cannot write"));
    EXPECT_LE(store.writeAttempts(), 20);  // 1 + 2 + 4 + ... up to one try in 512 frames
    EXPECT_TRUE(store.dirty());

    // The folder comes back: the changes land within one retry gap, and the log says so.
    fs::remove(blocker);
    fs::create_directories(blocker);
    int frames = 0;
    while (store.dirty() && frames <= JsonStore::kMaxRetryGap) {
        store.SaveIfDirty();
        ++frames;
    }
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(log.Contains(Log::Level::Info, "written again"));
    EXPECT_EQ(nlohmann::json::parse(*SafeFile::ReadAll(blocker / "prefs.json"))["frame"], kFrames - 1);

    // A later failure of the same kind is news again.
    fs::remove_all(blocker);
    WriteRaw(blocker, "blocked again");
    store.MarkDirty();
    log.Clear();
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
}

}  // namespace
}  // namespace hl
