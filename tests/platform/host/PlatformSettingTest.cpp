/*
 * Checks how flag text from the host becomes a boolean, first through the parser alone, then
 * through a setter that writes to the shared PlayerData instance. Prefs and player data outlive a
 * single test, so the setter test first points them at a temporary folder and resets the instance
 * again at the end.
 */
#include "platform/host/PlatformSetting.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(PlatformSettingTest, FlagsParseTrueOrFalseOnly) {
    struct Case {
        const char* text;
        std::optional<bool> flag;
    };
    // Letter case and surrounding blanks are ignored, but the whole word must match, so "truex"
    // gives no value.
    const Case cases[] = {
        {"true", true},     {"false", false},    {"True", true},        {" FALSE\n", false},
        {"", std::nullopt}, {"1", std::nullopt}, {"yes", std::nullopt}, {"truex", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlatformSetting::ParseFlag(c.text), c.flag) << '"' << c.text << '"';
}

TEST(PlatformSettingTest, OtherTextIsLoggedAndChangesNothing) {
    test::TempDir dir;
    DataFolder::Set(dir.path());
    PlayerPrefs::Reload();
    PlayerData::ResetInstance();
    PlayerData::Instance().SetIsAdPayVersion(true);

    PlatformSetting setting;  // not on an object: the setters alone
    Log::Capture log;
    // The flag starts as true, so bad text treated as false would be noticed.
    setting.SetIsAdPayVersion("nope");
    EXPECT_TRUE(PlayerData::Instance().GetIsAdPayVersion());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "SetIsAdPayVersion: \"nope\""));
    setting.SetIsAdPayVersion("false");
    EXPECT_FALSE(PlayerData::Instance().GetIsAdPayVersion());
    PlayerData::ResetInstance();
}

}  // namespace
}  // namespace hl
