/*
 * Checks the rules AudioManger applies on top of the toolkit: how many copies may overlap, which
 * switch silences what, where volumes are kept and what survives a screen change. Time comes from
 * the fixture's now through the toolkit's clock, so sounds end when a test moves it and nothing
 * really waits. Switches and volumes live in PlayerData, which is reset around each test. Results
 * are mostly read as the number of playing copies of an item.
 */
#include "platform/audio/AudioManger.h"

#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

class AudioMangerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder is set before the reset, so a PlayerData created afterwards meets the
        // temporary directory.
        DataFolder::Set(dir.path());
        PlayerData::ResetInstance();
    }
    void TearDown() override { PlayerData::ResetInstance(); }
    // Tests fetch the manager through here so that its clock reads this fixture's now. The lambda
    // holds this, so it is valid only as long as the fixture lives.
    AudioManger& Audio() {
        AudioManger& a = AudioManger::Instance();
        a.toolkit().SetClock([this] { return now; });
        return a;
    }

    // Declared first and so destroyed last: the directory still exists while the engine shuts
    // down.
    hl::test::TempDir dir;
    Engine engine;
    double now = 0.0;
};

TEST_F(AudioMangerTest, PlayRule) {
    // Three limits show up here. ZombieDead stops at 3 of 4 requests, enemy, hurt, explosion and
    // laser items stop at 1, and Turnplate has no limit, so 5 of 5 count.
    struct Case {
        const char* what;
        bool soundOn;
        std::vector<std::string> requests;  // all at the same moment
        std::string counted;
        int expected;
    } cases[] = {
        {"three copies at most",
         true,
         {"ZombieDead", "ZombieDead", "ZombieDead", "ZombieDead"},
         "ZombieDead",
         3},
        {"the wheel is not limited",
         true,
         {"Turnplate", "Turnplate", "Turnplate", "Turnplate", "Turnplate"},
         "Turnplate",
         5},
        {"an enemy attack never overlaps", true, {"mummyAttack", "mummyAttack"}, "mummyAttack", 1},
        {"other enemies are separate", true, {"mummyAttack", "zombieAttack"}, "zombieAttack", 1},
        {"the last boss too", true, {"obsidrakBossShow", "obsidrakBossShow"}, "obsidrakBossShow", 1},
        {"hurt never overlaps", true, {"ZorvanVeskoHurt", "ZorvanVeskoHurt"}, "ZorvanVeskoHurt", 1},
        {"explosions never overlap", true, {"ArmFeiDanQiang", "ArmFeiDanQiang"}, "ArmFeiDanQiang", 1},
        {"the laser never overlaps", true, {"ArmLaser", "ArmLaser", "ArmLaser"}, "ArmLaser", 1},
        {"clicks may overlap", true, {"ButtonClick", "ButtonClick"}, "ButtonClick", 2},
        {"sound switch off", false, {"ButtonClick", "Turnplate"}, "ButtonClick", 0},
        {"an unknown item", true, {"NoSuchSound"}, "NoSuchSound", 0},
    };
    for (const Case& c : cases) {
        AudioManger& audio = Audio();
        // Time stands still across the cases, so old copies would still count: the two ButtonClick
        // copies of one case would spoil the 0 expected with the sound switch off.
        audio.StopAll();
        PlayerData::Instance().SetSoundState(c.soundOn);
        for (const std::string& r : c.requests)
            audio.PlaySound(r, 1.0f, 0.0f);
        EXPECT_EQ(audio.GetPlayingAudioNumber(c.counted), c.expected) << c.what;
    }
}

TEST_F(AudioMangerTest, ASoundMayPlayAgainOnceItsCopiesEnd) {
    AudioManger& audio = Audio();
    // The enemy name and the sound kind are joined into the item name, so ZombieAttack with
    // "minotaur" plays "minotaurAttack".
    audio.PlaySound(SoundName::ZombieAttack, "minotaur");
    audio.PlaySound(SoundName::ZombieAttack, "minotaur");
    EXPECT_EQ(audio.GetPlayingAudioNumber("minotaurAttack"), 1);
    // Ends the first copy by moving the clock, which frees the single place this item has.
    now += 5.0;
    audio.PlaySound(SoundName::ZombieAttack, "minotaur");
    EXPECT_EQ(audio.GetPlayingAudioNumber("minotaurAttack"), 1);
    audio.PlaySound(SoundName::ZombieShow, "minotaur");
    EXPECT_EQ(audio.GetPlayingAudioNumber("minotaurShow"), 1);
    // A delayed request counts at once, so a burst of delayed copies cannot pile up.
    for (int i = 0; i < 5; ++i)
        audio.PlaySound(SoundName::ZombieDead, 0.5f);
    EXPECT_EQ(audio.GetPlayingAudioNumber("ZombieDead"), 3);
}

TEST_F(AudioMangerTest, MusicFollowsOnlyTheMusicSwitch) {
    struct Case {
        bool soundOn, musicOn;
        // The expected count follows musicOn alone: sound off with music on gives 1, sound on with
        // music off gives 0.
        int expected;
    } cases[] = {{true, true, 1}, {false, true, 1}, {true, false, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        AudioManger& audio = Audio();
        // Without this, music started by an earlier case would still count in the cases that
        // expect 0.
        audio.StopAll();
        PlayerData::Instance().SetSoundState(c.soundOn);
        PlayerData::Instance().SetMusicState(c.musicOn);
        audio.PlayMusic(MusicName::GameBackground);
        EXPECT_EQ(audio.GetPlayingAudioNumber("GameBackground"), c.expected) << c.soundOn << c.musicOn;
    }
}

TEST_F(AudioMangerTest, VolumesLiveInTheSaveData) {
    // Written to the save data before the manager is fetched, so the getters below must take their
    // values from there.
    PlayerData::Instance().SetSoundVolume(0.3f);
    PlayerData::Instance().SetMusicVolume(0.6f);
    AudioManger& audio = Audio();
    EXPECT_FLOAT_EQ(audio.SoundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.6f);
    struct Case {
        float set, expect;
    } cases[] = {{0.8f, 0.8f}, {0.0f, 0.0f}, {1.5f, 1.0f}, {-0.2f, 0.0f}};
    // The opposite direction: a volume set on the manager is clamped to 0..1 and the clamped value
    // is what gets saved, so 1.5 is stored as 1 and -0.2 as 0.
    for (const Case& c : cases) {
        audio.SetSoundVolume(c.set);
        audio.SetMusicVolume(c.set);
        EXPECT_FLOAT_EQ(audio.SoundVolume(), c.expect);
        EXPECT_FLOAT_EQ(audio.MusicVolume(), c.expect);
        EXPECT_FLOAT_EQ(PlayerData::Instance().GetSoundVolume(), c.expect);
        EXPECT_FLOAT_EQ(PlayerData::Instance().GetMusicVolume(), c.expect);
    }
}

TEST_F(AudioMangerTest, PlayByName) {
    Log::Capture log;
    AudioManger& audio = Audio();
    // An empty name does nothing and logs nothing, so callers may pass it when no sound is wanted.
    audio.PlaySoundByName("");
    EXPECT_FALSE(log.HasErrors());
    EXPECT_EQ(log.Count(Log::Level::Warning), 0);
    // Only texts that name a SoundName are accepted here, so an item that PlaySound builds from an
    // enemy name is refused with a warning.
    audio.PlaySoundByName("minotaurShow");  // an item, but not a SoundName
    EXPECT_EQ(audio.GetPlayingAudioNumber("minotaurShow"), 0);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "minotaurShow"));
    audio.PlaySoundByName("GetCoin");
    EXPECT_EQ(audio.GetPlayingAudioNumber("GetCoin"), 1);
    audio.StopSoundByName("GetCoin");
    EXPECT_EQ(audio.GetPlayingAudioNumber("GetCoin"), 0);
}

// The three stops reach further each time: the first spares the six protected sounds and the
// music, StopAllSound spares only the music, and StopAll ends that too.
TEST_F(AudioMangerTest, ScreenChangesKeepTheProtectedSounds) {
    AudioManger& audio = Audio();
    for (const char* s : {"ButtonClick", "CloseBtClick", "Win", "WinCheer", "CashMachine", "ArmShouQiang",
                          "ZombieDead", "Warning"})
        audio.PlaySound(s, 1.0f, 0.0f);
    audio.PlayMusic(MusicName::UIBackground);
    audio.StopAllSoundExceptSomeSounds();
    for (const char* s : {"ButtonClick", "CloseBtClick", "Win", "WinCheer", "CashMachine", "ArmShouQiang"})
        EXPECT_EQ(audio.GetPlayingAudioNumber(s), 1) << s;
    EXPECT_EQ(audio.GetPlayingAudioNumber("ZombieDead"), 0);
    EXPECT_EQ(audio.GetPlayingAudioNumber("Warning"), 0);
    EXPECT_EQ(audio.GetPlayingAudioNumber("UIBackground"), 1);
    audio.StopAllSound();
    EXPECT_EQ(audio.GetPlayingAudioNumber("ButtonClick"), 0);
    EXPECT_EQ(audio.GetPlayingAudioNumber("UIBackground"), 1);
    audio.StopAll();
    EXPECT_EQ(audio.GetPlayingAudioNumber("UIBackground"), 0);
}

TEST_F(AudioMangerTest, BuiltOnceOnAPersistentContainerWithEveryItem) {
    // Starts before the manager is fetched, so errors logged while it is being built would be
    // caught as well.
    Log::Capture log;
    AudioManger& audio = Audio();
    EXPECT_EQ(&AudioManger::Instance(), &audio);
    ASSERT_NE(audio.AudioPool, nullptr);
    EXPECT_EQ(audio.AudioPool->name, "AudioContainer");
    EXPECT_TRUE(audio.AudioPool->persistent());
    EXPECT_FALSE(log.HasErrors());  // the shipped container has every item the game names
    for (const std::string& name : AudioManger::RequiredItemNames())
        EXPECT_TRUE(audio.toolkit().HasItem(name)) << name;
    const auto& once = AudioManger::audioOnceSameTime;
    // Two runs make up the list: 24 names that begin with a Show and Attack pair, then 9 fixed
    // ones. Index 24 is therefore the first fixed name and index 32 the last.
    ASSERT_EQ(once.size(), 24u + 9u);
    EXPECT_EQ(once.front(), "minotaurShow");
    EXPECT_EQ(once[1], "minotaurAttack");
    EXPECT_EQ(once[24], "Hurt");
    EXPECT_EQ(once.back(), "ArmLaser");
}

TEST(SoundName, TextsRoundTrip) {
    // Each integer is cast to a SoundName, so the values must run from 0 to kSoundNameCount - 1
    // without gaps.
    for (int i = 0; i < kSoundNameCount; ++i) {
        auto name = static_cast<SoundName>(i);
        EXPECT_EQ(ParseSoundName(ToString(name)), name) << i;
    }
    EXPECT_EQ(ToString(SoundName::ZorvanMotherHurt), "ZorvanMotherHurt");
    // Pins the number as well as the text: a name inserted earlier in the enum would shift it and
    // fail here.
    EXPECT_EQ(static_cast<int>(SoundName::ZorvanMotherHurt), 56);
    // Parsing is case-sensitive, so the lower-case form of ButtonClick is no match.
    EXPECT_FALSE(ParseSoundName("buttonclick").has_value());
    EXPECT_EQ(ToString(MusicName::GameBackground), "GameBackground");
}

}  // namespace
}  // namespace hl
