// What the data folder keeps for one game at a time: its lock, and the log of the previous run.
#include "platform/engine/DataFolderLock.h"
#include "platform/engine/Log.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hl {
namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DataFolderLock, OneHolderAtATimeAndFreeAgainOnceReleased) {
    test::TempDir dir;
    DataFolderLock first, second;
    ASSERT_TRUE(first.Acquire(dir.path())) << first.error();
    // A lock is per open file, so a second holder in the same process is refused like another process.
    EXPECT_FALSE(second.Acquire(dir.path()));
    EXPECT_TRUE(second.inUse());
    EXPECT_NE(second.error().find(dir.path().string()), std::string::npos) << second.error();
    EXPECT_NE(second.error().find("process " + std::to_string(::getpid())), std::string::npos)
        << second.error();
    first.Release();
    EXPECT_TRUE(second.Acquire(dir.path())) << second.error();
    EXPECT_TRUE(second.held());
}

TEST(DataFolderLock, AFolderThatCannotHoldTheLockIsNotInUse) {
    DataFolderLock lock;
    EXPECT_FALSE(lock.Acquire("/proc/no-such-folder"));
    EXPECT_FALSE(lock.inUse());
    EXPECT_NE(lock.error().find("cannot create"), std::string::npos) << lock.error();
}

TEST(LogFile, EachRunKeepsThePreviousRunsLogBesideItsOwn) {
    test::TempDir dir;
    const std::string path = (dir.path() / "hordeline.log").string();
    EXPECT_TRUE(Log::KeepPrevious(path));  // nothing to keep on a first run
    EXPECT_FALSE(std::filesystem::exists(path + ".1"));
    for (const char* run : {"first run", "second run", "third run"}) {
        ASSERT_TRUE(Log::KeepPrevious(path));
        Log::Init(path, Log::Level::Error);
        Log::Info("{}", run);
        Log::Init({}, std::getenv("HL_TEST_LOG") == nullptr);  // closes the file
        EXPECT_NE(Read(path).find(run), std::string::npos);
    }
    // Only the run before is kept, not every run.
    EXPECT_NE(Read(path + ".1").find("second run"), std::string::npos);
    EXPECT_EQ(Read(path + ".1").find("first run"), std::string::npos);
    EXPECT_EQ(Read(path).find("second run"), std::string::npos);
}

}  // namespace
}  // namespace hl
