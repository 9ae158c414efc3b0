/*
 * Saves settings to a temporary data folder, reads them back through a new object, then loads a
 * damaged file to check each fallback.
 */
#include "app/Settings.h"
#include "platform/engine/DataFolder.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hl {
namespace {

TEST(Settings, WindowAndVolumesRoundTripAndBadValuesFallBack) {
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
        s.SetVolumes(0.25f, 0.5f);
        ASSERT_TRUE(s.Save());
    }
    {
        // A second object starts without the first one's values, so these must come from disk.
        Settings s;
        s.Open();
        EXPECT_EQ(s.windowWidth(), 1600);
        EXPECT_EQ(s.windowHeight(), 900);
        EXPECT_TRUE(s.fullscreen());
        EXPECT_FLOAT_EQ(s.soundVolume(), 0.25f);
        EXPECT_FLOAT_EQ(s.musicVolume(), 0.5f);
    }
    // Hand-edited nonsense is clamped or ignored, never trusted.
    std::ofstream(dir.path() / "settings.json")
        << R"({"window": {"width": 99999, "height": "tall", "fullscreen": 1}, "volume": {"sound": -3}})";
    std::filesystem::remove(dir.path() / "settings.json.bak");
    // Width 99999 is cut to 8192 and sound -3 raised to 0, while the wrongly typed "tall" and 1
    // give the defaults 720 and false, not the 900 and true saved earlier.
    Settings s;
    s.Open();
    EXPECT_EQ(s.windowWidth(), 8192);
    EXPECT_EQ(s.windowHeight(), 720);
    EXPECT_FALSE(s.fullscreen());
    EXPECT_FLOAT_EQ(s.soundVolume(), 0.0f);
}

}  // namespace
}  // namespace hl
