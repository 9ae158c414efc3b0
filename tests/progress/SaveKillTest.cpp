#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

namespace hl {
namespace {
namespace fs = std::filesystem;
using SaveKillItem = PlayerData::ItemType;

// A child process saves in a loop and reports each save that returned; it is killed at a random moment.
// Returns the last count it reported (0 when it reported none).
int SaveUntilKilled(std::mt19937& rng) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        PlayerData::ResetInstance();
        PlayerData& data = PlayerData::Instance();
        int n = data.GetItemNum(SaveKillItem::Score);
        for (;;) {
            data.SetItemNum(SaveKillItem::Score, ++n);
            // Vary the size, so a torn write could not pass for a whole one.
            data.SetLevelStarState(std::vector<int>(static_cast<size_t>(n % 40), 3));
            if (data.SaveData() && ::write(fds[1], &n, sizeof n) != sizeof n) ::_exit(1);
        }
    }
    ::close(fds[1]);
    int last = 0;
    // Kill only once the child has loaded and saved: the moment then falls within the save loop.
    if (::read(fds[0], &last, sizeof last) != sizeof last) last = 0;
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    for (int n = 0; ::read(fds[0], &n, sizeof n) == sizeof n;)
        last = n;
    ::close(fds[0]);
    return last;
}

TEST(SaveKill, AKilledSaveAlwaysLeavesTheLastCompletedOneReadable) {
    test::TempDir dir;
    DataFolder::Set(dir.path());
    PlayerPrefs::Reload();
    PlayerPrefs::SetString("KeyString", "killtest");
    PlayerPrefs::Save();
    PlayerData::ResetInstance();
    PlayerData::Instance().SetItemNum(SaveKillItem::Score, 0);
    ASSERT_TRUE(PlayerData::Instance().SaveData());
    PlayerData::ResetInstance();

    std::mt19937 rng(20261224);
    int lastCompleted = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int reported = SaveUntilKilled(rng);
        ASSERT_GE(reported, lastCompleted);
        Log::Capture log;
        PlayerData::ResetInstance();
        PlayerData& data = PlayerData::Instance();
        EXPECT_EQ(data.loadSource(), PlayerData::LoadSource::SaveFile);
        EXPECT_FALSE(log.HasErrors());
        const int found = data.GetItemNum(SaveKillItem::Score);
        // The save in flight when the child died may have landed too, but never one older.
        EXPECT_GE(found, reported);
        EXPECT_LE(found, reported + 1);
        EXPECT_EQ(data.GetLevelStarState().size(), static_cast<size_t>(found % 40));
        for (auto& e : fs::directory_iterator(dir.path()))
            EXPECT_EQ(e.path().filename().string().find("broken"), std::string::npos) << e.path();
        lastCompleted = found;
        PlayerData::ResetInstance();
        if (HasFailure()) break;
    }
    EXPECT_GT(lastCompleted, 40);  // the children did save between the kills
}

}  // namespace
}  // namespace hl
