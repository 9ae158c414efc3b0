#include "app/Settings.h"
#include "platform/engine/DataFolder.h"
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
    std::filesystem::remove(dir.path() / "settings.json.bak");
    Settings s;
    s.Open();
    EXPECT_EQ(s.windowWidth(), 8192);
    EXPECT_EQ(s.windowHeight(), 720);
    EXPECT_FALSE(s.fullscreen());
    // The volumes of an older settings file go at the next save; the window stays.
    ASSERT_TRUE(s.Save());
    std::ifstream in(dir.path() / "settings.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("volume"), std::string::npos) << text;
    EXPECT_NE(text.find("window"), std::string::npos) << text;
}

TEST(Settings, TheIntroIsRememberedAsSeenBesideTheOtherSettings) {
    test::TempDir dir;
    DataFolder::Set(dir.path());
    {
        Settings s;
        s.Open();
        EXPECT_FALSE(s.introSeen());  // a first start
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
