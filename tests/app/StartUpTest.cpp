// The game as a process: what it refuses at start-up and with which exit code, how a signal ends a run,
// and one data folder for one game at a time.
#include "app/GameProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>

namespace hl {
namespace {

namespace fs = std::filesystem;
using test::GameProcess;

// A copy of the shipped content that a case may break. Tables and templates are copied (the cases
// change them); art and sound are only looked at, so they are linked.
void CopyAssets(const fs::path& to) {
    const fs::path from = HL_SOURCE_ASSETS;
    for (const char* folder : {"Data", "Templates"})
        fs::copy(from / folder, to / folder, fs::copy_options::recursive);
    for (const char* folder : {"Sprites", "Audio"})
        fs::create_directory_symlink(from / folder, to / folder);
}

int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(StartUp, MissingOrUnreadableEssentialsStopWithOneLineNamingTheFile) {
    struct Case {
        const char* what;
        void (*breakIt)(const fs::path& assets);
        const char* named;
    };
    const std::vector<Case> cases = {
        {"hero table removed", [](const fs::path& a) { fs::remove(a / "Data/ModelData.csv"); },
         "Data/ModelData"},
        {"road table removed", [](const fs::path& a) { fs::remove(a / "Data/ZombieRoadData.csv"); },
         "Data/ZombieRoadData"},
        {"default save removed", [](const fs::path& a) { fs::remove(a / "Data/PlayerData.json"); },
         "Data/PlayerData"},
        {"template file broken",
         [](const fs::path& a) { std::ofstream(a / "Templates/Road.json") << "{\"Road"; },
         "Templates/Road.json"},
        {"hero templates removed", [](const fs::path& a) { fs::remove(a / "Templates/Heroes.json"); },
         "ZorvanPrimo"},
    };
    for (const Case& c : cases) {
        test::TempDir assets, data;
        CopyAssets(assets.path());
        c.breakIt(assets.path());
        auto r = GameProcess::Run({"--headless", "--frames", "30", "--assets", assets.path().string(),
                                   "--data-dir", data.path().string()});
        EXPECT_EQ(r.exitCode, 1) << c.what << "\n" << r.err;
        EXPECT_EQ(Lines(r.err), 1) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << c.what << "\n" << r.err;
        // Stopped before any run: nothing was played, so nothing was saved.
        EXPECT_FALSE(fs::exists(data.path() / "PlayerData")) << c.what;
    }
}

TEST(StartUp, ALevelOrHeroThatDoesNotExistExitsTwoListingWhatDoes) {
    test::TempDir data;
    auto level = GameProcess::Run({"--headless", "--level", "99", "--data-dir", data.path().string()});
    EXPECT_EQ(level.exitCode, 2);
    EXPECT_NE(level.err.find("--level 99"), std::string::npos) << level.err;
    EXPECT_NE(level.err.find("the levels are 1-"), std::string::npos) << level.err;

    auto hero = GameProcess::Run({"--headless", "--character", "9999", "--data-dir", data.path().string()});
    EXPECT_EQ(hero.exitCode, 2);
    EXPECT_NE(hero.err.find("--character 9999"), std::string::npos) << hero.err;
    EXPECT_NE(hero.err.find("101-1"), std::string::npos) << hero.err;
    EXPECT_FALSE(fs::exists(data.path() / "PlayerData"));
}

TEST(StartUp, AScreenshotThatCannotBeWrittenFailsTheRun) {
    test::TempDir data;
    // A folder that cannot be made is found before the run.
    auto early = GameProcess::Run({"--headless", "--frames", "3", "--screenshot", "/proc/no-such/shot.png",
                                   "--data-dir", data.path().string()});
    EXPECT_EQ(early.exitCode, 2);
    EXPECT_NE(early.err.find("--screenshot"), std::string::npos) << early.err;
    // A file that cannot be opened is found only when the frame is written: a link to nowhere.
    fs::create_symlink("/no-such-folder/shot.png", data.path() / "shot.png");
    auto late = GameProcess::Run({"--headless", "--frames", "3", "--screenshot",
                                  (data.path() / "shot.png").string(), "--data-dir", data.path().string()});
    EXPECT_EQ(late.exitCode, 1);
    EXPECT_NE(late.err.find("screenshot"), std::string::npos) << late.err;
}

TEST(StartUp, TheConsoleShowsInformationOnlyWhenVerbose) {
    test::TempDir data;
    auto quiet = GameProcess::Run(
        {"--headless", "--frames", "5", "--speed", "max", "--data-dir", data.path().string()});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("[info]"), std::string::npos) << quiet.err;
    auto verbose = GameProcess::Run(
        {"--headless", "--frames", "5", "--speed", "max", "--verbose", "--data-dir", data.path().string()});
    EXPECT_EQ(verbose.exitCode, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("[info]"), std::string::npos);
    // The file keeps everything, and the first run's log stays beside the second's.
    EXPECT_NE(test::ReadFile(data.path() / "hordeline.log").find("[info]"), std::string::npos);
    EXPECT_TRUE(fs::exists(data.path() / "hordeline.log.1"));
}

TEST(StartUp, AWindowOnAMachineWithoutSoundStaysQuiet) {
    test::TempDir data;
    // No audio driver named: the game finds out for itself that there is no sound card (if so). The
    // system's GL libraries behind the offscreen window keep memory to the end, which the leak checker
    // of the sanitizer build would count against the game.
    auto r = GameProcess::Run(
        {"--frames", "5", "--data-dir", data.path().string()},
        {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", ""}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("ALSA"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("audio"), std::string::npos) << r.err;
}

TEST(StartUp, ASignalEndsTheRunAtItsNextFrameWithTheSaveWritten) {
    for (int signal : {SIGTERM, SIGINT}) {
        test::TempDir data;
        const fs::path save = data.path() / "PlayerData";
        // A real-time run far longer than the test; --level 2 changes the save data in memory only.
        GameProcess game({"--headless", "--seconds", "600", "--level", "2", "--report", "json", "--data-dir",
                          data.path().string()});
        ASSERT_TRUE(game.started());
        // A first start writes the default save at once; the signal comes after that.
        ASSERT_TRUE(test::WaitForFile(save));
        const std::string atStart = test::ReadFile(save);
        game.Signal(signal);
        auto r = game.Wait();
        EXPECT_EQ(r.exitCode, 128 + signal) << r.err;
        // The normal end ran: the report was printed and the save data written again.
        auto report = nlohmann::json::parse(r.out, nullptr, false);
        ASSERT_TRUE(report.is_object()) << r.out;
        EXPECT_LT(report["seconds"].get<double>(), 600.0);
        EXPECT_NE(test::ReadFile(save), atStart);
    }
}

TEST(StartUp, ASecondGameOnTheSameDataFolderIsTurnedAway) {
    test::TempDir data;
    GameProcess first({"--headless", "--seconds", "600", "--data-dir", data.path().string()});
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(test::WaitForFile(data.path() / "PlayerData"));
    auto second = GameProcess::Run({"--headless", "--frames", "5", "--data-dir", data.path().string()});
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_NE(second.err.find("in use"), std::string::npos) << second.err;
    // It did not touch the first game's log.
    EXPECT_FALSE(fs::exists(data.path() / "hordeline.log.1"));
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().exitCode, 128 + SIGTERM);
    // Once the first has gone, the folder is free again.
    EXPECT_EQ(GameProcess::Run({"--headless", "--frames", "5", "--data-dir", data.path().string()}).exitCode,
              0);
}

}  // namespace
}  // namespace hl
