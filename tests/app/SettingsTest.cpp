/*
 * Checks what Settings keeps in settings.json and how it treats a damaged file. Each test points
 * DataFolder at its own temporary folder before opening Settings, then saves or hand-writes the
 * file and reads it with another Settings object, so values have to travel through the disk.
 * GameOptions passes through StoreOptions and LoadOptions, and a log capture counts the
 * complaints.
 */
#include "app/Settings.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "progress/GameOptions.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace hl {
namespace {

TEST(Settings, TheWindowRoundTripsBadValuesFallBackAndOldVolumesAreDropped) {
    test::TempDir dir;
    DataFolder::Set(dir.path());
    {
        Settings s;
        s.Open();
        EXPECT_EQ(s.windowWidth(), 1280);  // defaults on a fresh machine
        EXPECT_EQ(s.windowHeight(), 720);
        EXPECT_FALSE(s.fullscreen());
        s.SetWindowSize(1600, 900);
        s.SetFullscreen(true);
        ASSERT_TRUE(s.Save());
    }
    {
        Settings s;
        s.Open();
        EXPECT_EQ(s.windowWidth(), 1600);
        EXPECT_EQ(s.windowHeight(), 900);
        EXPECT_TRUE(s.fullscreen());
    }
    // Hand-edited nonsense is clamped or ignored, never trusted.
    std::ofstream(dir.path() / "settings.json")
        << R"({"window": {"width": 99999, "height": "tall", "fullscreen": 1}, "volume": {"sound": -3}})";
    // With the backup gone, only the edited text can supply values. The temporary stream above
    // closes at the end of its statement, so the file is complete before Open reads it.
    std::filesystem::remove(dir.path() / "settings.json.bak");
    Settings s;
    s.Open();
    // A number out of range goes to the limit, 99999 to 8192. A value of the wrong type gives the
    // default: the text height becomes 720, and the number 1 does not count as true for
    // fullscreen.
    EXPECT_EQ(s.windowWidth(), 8192);
    EXPECT_EQ(s.windowHeight(), 720);
    EXPECT_FALSE(s.fullscreen());
    // The volumes of an older settings file go at the next save; the window stays.
    ASSERT_TRUE(s.Save());
    std::ifstream in(dir.path() / "settings.json");
    // The extra parentheses around the first iterator are needed; without them this line declares
    // a function instead of a string.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("volume"), std::string::npos) << text;
    EXPECT_NE(text.find("window"), std::string::npos) << text;
}

TEST(Settings, TheOptionsRoundTripThroughTheFile) {
    test::TempDir dir;
    DataFolder::Set(dir.path());
    GameOptions written;
    written.screenShake = false;
    written.fullscreen = true;
    written.keys.Rebind(KeyAction::Fire, SDL_SCANCODE_K);
    // D is MoveRight's default key, so this changes two actions at once, and the loop below
    // compares both.
    written.keys.Rebind(KeyAction::MoveLeft, SDL_SCANCODE_D);  // a swap with MoveRight
    {
        Settings s;
        s.Open();
        s.StoreOptions(written);
        ASSERT_TRUE(s.Save());
    }
    Settings s;
    s.Open();
    GameOptions read;
    Log::Capture log;
    s.LoadOptions(read);
    // The swapped keys have to load without being taken for a conflict with the defaults.
    EXPECT_FALSE(log.HasErrors());
    EXPECT_FALSE(read.screenShake);
    EXPECT_TRUE(read.fullscreen);
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        const auto action = static_cast<KeyAction>(i);
        EXPECT_EQ(read.keys.key(action), written.keys.key(action)) << KeyBindings::ActionName(action);
    }
    // A fresh file gives the defaults.
    std::filesystem::remove(dir.path() / "settings.json");
    std::filesystem::remove(dir.path() / "settings.json.bak");
    Settings fresh;
    fresh.Open();
    // read still holds the changed options from above, so this load has to put the defaults back
    // for entries the file lacks, not just skip them.
    fresh.LoadOptions(read);
    EXPECT_TRUE(read.screenShake);
    EXPECT_TRUE(read.keys.IsDefault());
}

TEST(Settings, BrokenKeyNamesKeepTheDefaultWithOneLogLineEach) {
    test::TempDir dir;
    DataFolder::Set(dir.path());
    std::ofstream(dir.path() / "settings.json") << R"({"controls": {"Fire": "Kay", "MoveLeft": 7,
        "Pause": "Escape", "Jump": "W", "Shield": "F", "MoveRight": "Left"}, "game": {"screenShake": "no"}})";
    Settings s;
    s.Open();
    GameOptions options;
    // Starts after Open, so the count below covers what LoadOptions reports.
    Log::Capture log;
    s.LoadOptions(options);
    struct Case {
        const char* fragment;  // the line names the file and the action
    };
    for (const Case c : {Case{"\"Fire\": Kay"}, Case{"\"MoveLeft\": 7"}, Case{"\"Pause\": Escape"},
                         Case{"\"Jump\""}, Case{"\"MoveRight\": Left"}, Case{"screenShake"}}) {
        EXPECT_TRUE(log.Contains(Log::Level::Error, c.fragment)) << c.fragment;
    }
    // Five bad controls and one bad game option make exactly 6, so no entry is reported twice and
    // the valid Shield line adds none.
    EXPECT_EQ(log.Count(Log::Level::Error), 6);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "settings.json"));
    EXPECT_EQ(options.keys.key(KeyAction::Fire), SDL_SCANCODE_J);
    EXPECT_EQ(options.keys.key(KeyAction::MoveLeft), SDL_SCANCODE_A);
    EXPECT_EQ(options.keys.key(KeyAction::Pause), SDL_SCANCODE_P);
    // Left and Escape are real key names, yet they are refused for these actions; being a known
    // key is not enough.
    EXPECT_EQ(options.keys.key(KeyAction::MoveRight), SDL_SCANCODE_D);
    EXPECT_EQ(options.keys.key(KeyAction::Shield), SDL_SCANCODE_F);  // the good line still counts
    EXPECT_TRUE(options.screenShake);
}

TEST(Settings, TheIntroIsRememberedAsSeenBesideTheOtherSettings) {
    test::TempDir dir;
    DataFolder::Set(dir.path());
    {
        Settings s;
        s.Open();
        EXPECT_FALSE(s.introSeen());  // a first start
        // Saved together with the intro flag, to show that neither overwrites the other.
        s.SetWindowSize(1024, 600);
        s.SetIntroSeen();
        ASSERT_TRUE(s.Save());
    }
    Settings s;
    s.Open();
    EXPECT_TRUE(s.introSeen());
    EXPECT_EQ(s.windowWidth(), 1024);
    // Anything but true (a hand-edited file) is a first start again.
    std::ofstream(dir.path() / "settings.json") << R"({"introSeen": "yes"})";
    std::filesystem::remove(dir.path() / "settings.json.bak");
    Settings edited;
    edited.Open();
    EXPECT_FALSE(edited.introSeen());
}

}  // namespace
}  // namespace hl
