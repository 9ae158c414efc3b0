/*
 * Checks the traffic in both directions between the game and its desktop host. Calls made through
 * CollectInfoEvent, SDK and HostActivity end up as JSON lines in an events file, which EventLines
 * reads back. Settings travel the other way: the host reads a JSON file when a PlatformSetting is
 * added or reports ready, and the values land in PlayerData, AudioManger and HostButtonVisibility.
 * The fixture gives each test its own data folder and fresh player data, but button visibility is
 * static and has to be cleared by the tests that use it.
 */
#include "platform/host/DesktopHost.h"

#include "platform/audio/AudioManger.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SafeFile.h"
#include "platform/host/CollectInfoEvent.h"
#include "platform/host/HostButtonVisibility.h"
#include "platform/host/HostMessenger.h"
#include "platform/host/PlatformSetting.h"
#include "platform/host/SDK.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace hl {
namespace {

using Json = nlohmann::ordered_json;

class DesktopHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder must be set before the reload, which reads the preferences from it. Resetting
        // PlayerData afterwards keeps values of an earlier test from showing up here.
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        HostActivity::Set(nullptr);
    }
    void TearDown() override { PlayerData::ResetInstance(); }

    std::vector<Json> EventLines() const {
        std::vector<Json> lines;
        // A missing file counts as empty and gives no lines. A line that isn't valid JSON makes
        // parse throw, which fails the test.
        std::istringstream in(SafeFile::ReadAll(dir_.path() / DesktopHost::kEventsFile).value_or(""));
        for (std::string line; std::getline(in, line);)
            lines.push_back(Json::parse(line));
        return lines;
    }
    void WriteSettings(const std::string& text) const {
        std::ofstream(dir_.path() / DesktopHost::kSettingsFile, std::ios::binary) << text;
    }
    // Sets all three flags, then lets a fresh settings object take the host's push.
    void PushSettings() {
        PlayerData& save = PlayerData::Instance();
        // Starting from true makes the push visible: a setting the file leaves out must come back
        // as false, which could not be told from "nothing happened" if the flags began false.
        save.SetIsAdPayVersion(true);
        save.SetPlayFingerGuideState(true);
        save.SetPlayBreathingEffectState(true);
        // Adding the component is enough to set off the push. No frame is run, and the callers
        // read the results straight after this returns.
        GameObject::Create(PlatformSetting::kObjectName)->AddComponent<PlatformSetting>();
    }
    // Same order as the flags in the test table: pay version, finger guide, breathing effect.
    static std::vector<bool> Flags() {
        PlayerData& save = PlayerData::Instance();
        return {save.GetIsAdPayVersion(), save.GetPlayFingerGuideState(), save.GetPlayBreathingEffectState()};
    }

    test::TempDir dir_;
};

TEST_F(DesktopHostTest, EveryCallIsOneJsonLineInTheDataFolder) {
    Log::Capture log;
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Dead, {"选择关卡", "3"});
    SDK::ShowAD(ADType::AD_Screen_Win);
    CollectInfoEvent::FinishLevel(3);

    const auto lines = EventLines();
    ASSERT_EQ(lines.size(), 3u);
    // Json here is the ordered kind, so the keys keep their order in the file and the whole line
    // can be compared as text. The event's two parts arrive joined by a hyphen as one argument.
    EXPECT_EQ(lines[0].dump(), R"({"method":"SendEvent","args":["Dead","选择关卡-3"]})");
    EXPECT_EQ(lines[1].dump(), R"({"method":"AD_Screen_Win","static":true,"args":[]})");
    EXPECT_EQ(lines[2].dump(), R"({"method":"FinishLevel","args":["3"]})");
    EXPECT_TRUE(log.Contains(Log::Level::Info, "host: {\"method\":\"FinishLevel\""));
}

TEST_F(DesktopHostTest, TextThatIsNotUtf8StillMakesAValidLine) {
    // The bytes ff and fe can't occur in UTF-8, and the JSON library by default throws when asked
    // to write such text. The event must still come out as one line that parses.
    CollectInfoEvent::SendEvent(CollectInfoEvent::EventType::Guide, {"Step", std::string("\xff\xfe", 2)});
    const auto lines = EventLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["args"][0], "Guide");
}

TEST_F(DesktopHostTest, AnUnwritableLogIsALoggedFailure) {
    // A directory can't be opened as a file for writing, whatever rights the user running the test
    // has.
    std::filesystem::create_directories(dir_.path() / DesktopHost::kEventsFile);  // a folder in its way
    Log::Capture log;
    EXPECT_FALSE(HostActivity::Send("StartLevel", {"1"}));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "host call 'StartLevel' failed"));
}

TEST_F(DesktopHostTest, HostSettingsReachThePlayerData) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file
        std::vector<bool> flags;
        const char* error;  // fragment of the expected error, or nullptr
    };
    // A broken file or one that isn't an object turns the three flags off. A single value of the
    // wrong type costs just that setting: in the last case the finger guide is still switched on.
    const std::vector<Case> cases = {
        {"absent", nullptr, {false, false, false}, nullptr},
        {"two set",
         R"({"IsAdPayVersion": true, "PlayBreathingEffectState": true})",
         {true, false, true},
         nullptr},
        {"all set",
         R"({"IsAdPayVersion": true, "PlayFingerGuideState": true, "PlayBreathingEffectState": true})",
         {true, true, true},
         nullptr},
        {"broken", R"({"IsAdPayVersion": tru)", {false, false, false}, "host-settings.json: not valid JSON"},
        {"not an object", "[true]", {false, false, false}, "expected an object"},
        {"wrong type",
         R"({"IsAdPayVersion": "yes", "PlayFingerGuideState": true})",
         {false, true, false},
         "setting 'IsAdPayVersion' must be true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir_.path() / DesktopHost::kSettingsFile);
        if (c.file) WriteSettings(c.file);
        // A new Engine and log capture per case keep the previous case's settings object and
        // errors out of this one.
        Engine engine;
        Log::Capture log;
        PushSettings();
        EXPECT_EQ(Flags(), c.flags);
        if (c.error)
            EXPECT_TRUE(log.Contains(Log::Level::Error, c.error));
        else
            EXPECT_FALSE(log.HasErrors());
    }
}

TEST_F(DesktopHostTest, MusicIsSwitchedOnlyWhenTheSettingsSayso) {
    Engine engine;
    AudioManger& audio = AudioManger::Instance();
    audio.SetMusicVolume(0.6f);
    audio.SetSoundVolume(0.7f);

    PushSettings();  // no file: the player's volumes stay
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.6f);
    EXPECT_FLOAT_EQ(audio.SoundVolume(), 0.7f);

    // The file is read again when the receiver reports ready, so settings written after the first
    // push still take effect.
    WriteSettings(R"({"GameMusicEnable": false})");
    HostActivity::Current().SettingsReceiverReady();
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.SoundVolume(), 0.0f);
    // The muting also reaches the stored player data, not just the running audio.
    EXPECT_FLOAT_EQ(PlayerData::Instance().GetMusicVolume(), 0.0f);

    WriteSettings(R"({"GameMusicEnable": true})");
    HostActivity::Current().SettingsReceiverReady();
    // Switching on means full volume. The 0.6 and 0.7 from before the muting are not brought back.
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.SoundVolume(), 1.0f);
}

TEST_F(DesktopHostTest, AVideoAdvertIsAnsweredWithNoReward) {
    Engine engine;
    int reward = 0;
    int noReward = 0;
    // The answer comes inside this call, with no frame in between, so the callbacks must be ready
    // to run at once.
    SDK::ShowADVideo([&] { ++reward; }, [&] { ++noReward; });
    EXPECT_EQ(reward, 0);
    EXPECT_EQ(noReward, 1);
    ASSERT_NE(SDK::Instance(), nullptr);
    // Both handlers are emptied once the answer is given, so neither is left over for the next
    // advert.
    EXPECT_TRUE(SDK::Instance()->GetReward.empty());
    EXPECT_TRUE(SDK::Instance()->NoReward.empty());
    const auto lines = EventLines();
    // The request itself is still logged, even though no reward follows.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["method"], "AD_Video");
}

TEST_F(DesktopHostTest, MessagesNobodyTakesAreWarnings) {
    Engine engine;
    GameObject::Create(PlatformSetting::kObjectName)->AddComponent<PlatformSetting>();
    Log::Capture log;
    // The first message fails on the object's name, the second on the method's name. Each gives
    // one warning, hence the count of 2.
    EXPECT_FALSE(HostMessenger::Send("NoSuchObject", "SetIsAdPayVersion", "true"));
    EXPECT_FALSE(HostMessenger::Send(PlatformSetting::kObjectName, "SetNothing", "true"));
    EXPECT_EQ(log.Count(Log::Level::Warning), 2);
    // Letter case in the value doesn't matter.
    EXPECT_TRUE(HostMessenger::Send(PlatformSetting::kObjectName, "SetIsAdPayVersion", "TRUE"));
    EXPECT_TRUE(PlayerData::Instance().GetIsAdPayVersion());
}

TEST_F(DesktopHostTest, TheOnlineSideScreensButtonsStayHiddenUnlessTheSettingsShowThem) {
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file
        std::vector<std::string> shown;
        const char* problem;  // fragment of the expected warning or error, or nullptr
    };
    const std::vector<Case> cases = {
        {"absent", nullptr, {}, nullptr},
        {"two shown, one hidden",
         R"({"ButtonVisible": {"Activity": true, "SmashEgg": true, "Turnplate": false}})",
         {"Activity", "SmashEgg"},
         nullptr},
        {"not an object", R"({"ButtonVisible": true})", {}, "'ButtonVisible' must be an object"},
        {"a flag that is not a flag", R"({"ButtonVisible": {"Complain": "yes", "Activity": true}})", {"Activity"},
         "button 'Complain' in 'ButtonVisible' must be true or false"},
        {"an unknown button", R"({"ButtonVisible": {"Wheel": true}})", {}, "has no button 'Wheel'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Visibility outlives the Engine, so without this a button shown by one case would still
        // be shown in the next.
        HostButtonVisibility::Clear();
        std::filesystem::remove(dir_.path() / DesktopHost::kSettingsFile);
        if (c.file) WriteSettings(c.file);
        Engine engine;
        Log::Capture log;
        PushSettings();
        std::vector<std::string> shown;
        // The shown buttons are collected in the order of Names(), so the expected lists in the
        // table must follow that order too.
        for (const std::string& name : HostButtonVisibility::Names())
            if (HostButtonVisibility::IsVisible(name)) shown.push_back(name);
        EXPECT_EQ(shown, c.shown);
        // Some problems are logged as warnings and others as errors; the table gives the text
        // alone, so either level will do.
        if (c.problem) EXPECT_TRUE(log.Contains(Log::Level::Warning, c.problem) || log.Contains(Log::Level::Error, c.problem));
        else EXPECT_FALSE(log.HasErrors());
    }
    HostButtonVisibility::Clear();
}

// Uses a bare PlatformSetting without Engine, object or settings file, because the text is parsed
// and applied directly by its methods.
TEST(PlatformSettingButtons, TheHostSwitchesOneButtonAtATimeAndBadTextChangesNothing) {
    HostButtonVisibility::Clear();
    PlatformSetting setting;
    Log::Capture log;
    setting.SetButtonVisible("ExchangeActivity:true");
    EXPECT_TRUE(HostButtonVisibility::IsVisible("ExchangeActivity"));
    // A text without a colon, a value that is no flag and an unknown button. The button shown
    // above must stay shown through all three.
    for (const char* bad : {"ExchangeActivity", "ExchangeActivity:maybe", "Shop:true"}) {
        setting.SetButtonVisible(bad);
        EXPECT_TRUE(HostButtonVisibility::IsVisible("ExchangeActivity")) << bad;
        EXPECT_FALSE(HostButtonVisibility::IsVisible("Shop")) << bad;
    }
    EXPECT_TRUE(log.HasErrors());
    // Spaces around the value and its letter case are ignored, and the message takes the same
    // route by method name as one from the host.
    EXPECT_TRUE(setting.ReceiveHostMessage("SetButtonVisible", "ExchangeActivity: FALSE "));
    EXPECT_FALSE(HostButtonVisibility::IsVisible("ExchangeActivity"));
    HostButtonVisibility::Clear();
}

}  // namespace
}  // namespace hl
