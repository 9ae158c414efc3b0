/*
 * Runs the same playback rules through three output paths and expects the same counts from each.
 * The fixture loads a small inline container and ties the toolkit's clock to now, so a test moves
 * playback on by assigning to now. Counting thus rests on the clock rather than on a device, and
 * only the rendering test asks which path is in use.
 */
#include "platform/audio/AudioToolkit.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace hl {
namespace {

// Sounds of known lengths: Blip lasts 0.5 s, Tune loops.
constexpr const char* kContainer = R"({"items": [
    {"name": "Blip", "category": "Sound", "volume": 0.5, "layers": [{"wave": "sine", "duration": 0.5}]},
    {"name": "Tune", "category": "Music", "bpm": 120, "tracks": [{"wave": "triangle", "notes": "C4 E4 G4 C5"}]},
    {"name": "Tune2", "category": "Music", "bpm": 120, "tracks": [{"wave": "square", "notes": "A3:4"}]}]})";

// Every rule holds alike through the mixer (SDL's dummy driver opened on purpose, sounds rendered),
// with the dummy driver as the game meets it (counted only) and with no device at all.
enum class Path { Mixer, Counted, Silent };

// Mixer and Counted both ask for a device and differ only in renderUnheard.
AudioToolkit::Settings SettingsFor(Path p) {
    AudioToolkit::Settings s;
    s.output = p == Path::Silent ? AudioToolkit::Output::Silent : AudioToolkit::Output::Device;
    s.renderUnheard = p == Path::Mixer;
    return s;
}

class AudioToolkitTest : public ::testing::TestWithParam<Path> {
  protected:
    void SetUp() override {
        toolkit = std::make_unique<AudioToolkit>(SettingsFor(GetParam()));
        toolkit->SetClock([this] { return now; });
        ASSERT_TRUE(toolkit->LoadContainer(kContainer, "test"));
    }
    // Declared before toolkit and so destroyed after it, which keeps the clock lambda's value
    // alive for as long as the toolkit can ask for it.
    double now = 0.0;
    std::unique_ptr<AudioToolkit> toolkit;
};

TEST_P(AudioToolkitTest, CopiesCountUntilTheyEnd) {
    toolkit->Play("Blip");
    now = 0.3;
    // The copies start at 0 and 0.3 and last 0.5 s, so they end at 0.5 and 0.8: one is left at 0.6
    // and none at 0.9.
    toolkit->Play("Blip");
    EXPECT_EQ(toolkit->PlayingCount("Blip"), 2);
    now = 0.6;
    EXPECT_EQ(toolkit->PlayingCount("Blip"), 1);
    now = 0.9;
    EXPECT_EQ(toolkit->PlayingCount("Blip"), 0);
}

TEST_P(AudioToolkitTest, DelayedAndPausedCopiesStillCount) {
    toolkit->Play("Blip", 1.0f, 1.0f);
    now = 1.2;
    EXPECT_EQ(toolkit->PlayingCount("Blip"), 1);  // waited 1 s, then 0.2 s into its 0.5 s
    // Pausing at 1.2 leaves 0.3 s to play, and the time up to 5.0 does not use it up. Resumed at
    // 5.0, the copy ends at 5.3, so it counts at 5.2 but not at 5.4.
    toolkit->PauseCategory("Sound");
    now = 5.0;
    EXPECT_EQ(toolkit->PlayingCount("Blip"), 1);
    toolkit->UnpauseCategory("Sound");
    now = 5.2;
    EXPECT_EQ(toolkit->PlayingCount("Blip"), 1);
    now = 5.4;
    EXPECT_EQ(toolkit->PlayingCount("Blip"), 0);
}

TEST_P(AudioToolkitTest, MusicLoopsAndOnlyOnePlays) {
    toolkit->PlayMusic("Tune");
    // Far longer than the four notes last, so only looping can keep the count at 1.
    now = 600.0;
    EXPECT_EQ(toolkit->PlayingCount("Tune"), 1);
    toolkit->PlayMusic("Tune");  // the same music goes on
    EXPECT_EQ(toolkit->PlayingCount("Tune"), 1);
    toolkit->PlayMusic("Tune2");
    EXPECT_EQ(toolkit->PlayingCount("Tune"), 0);
    EXPECT_EQ(toolkit->currentMusic(), "Tune2");
    toolkit->Play("Blip");
    // Stops by category, so the music playing beside it must go on.
    toolkit->StopCategory("Sound");
    EXPECT_EQ(toolkit->PlayingCount("Blip"), 0);
    EXPECT_EQ(toolkit->PlayingCount("Tune2"), 1);
    toolkit->StopMusic();
    EXPECT_EQ(toolkit->PlayingCount("Tune2"), 0);
    EXPECT_EQ(toolkit->currentMusic(), "");
}

TEST_P(AudioToolkitTest, CategoryVolumesAreClamped) {
    // NaN compares false with every number, so a simple range check would let it through; the case
    // expects 1 instead.
    struct Case {
        float set, expect;
    } cases[] = {{0.25f, 0.25f}, {-1.0f, 0.0f}, {7.0f, 1.0f}, {std::nanf(""), 1.0f}};
    for (const Case& c : cases) {
        // Puts a known value back first, so no case depends on what the one before it left.
        toolkit->SetCategoryVolume("Music", 1.0f);
        toolkit->SetCategoryVolume("Music", c.set);
        EXPECT_FLOAT_EQ(toolkit->CategoryVolume("Music"), c.expect) << c.set;
    }
    EXPECT_FLOAT_EQ(toolkit->CategoryVolume("Sound"), 1.0f);
}

TEST_P(AudioToolkitTest, WritesAWavFile) {
    hl::test::TempDir dir;
    auto path = dir.path() / "Blip.wav";
    // Holds in each path, so writing a file cannot depend on an open device.
    ASSERT_TRUE(toolkit->WriteWav("Blip", path));
    // 44-byte header and 0.5 s of 16-bit mono at 44.1 kHz.
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 2u * 22050u);
    std::ifstream in(path, std::ios::binary);
    char riff[4];
    in.read(riff, 4);
    EXPECT_EQ(std::string(riff, 4), "RIFF");
    EXPECT_FALSE(toolkit->WriteWav("Nothing", dir.path() / "n.wav"));
    // One file for each item in the container, the two looping tunes included.
    EXPECT_EQ(toolkit->WriteAllWavs(dir.path() / "all"), 3);
}

TEST_P(AudioToolkitTest, RendersOnlyWhatCanBeHeard) {
    toolkit->Play("Blip");
    toolkit->PlayMusic("Tune");
    const bool mixer = GetParam() == Path::Mixer;
    // Counted asked for a device too, yet must report none open.
    EXPECT_EQ(toolkit->deviceOpen(), mixer);
    EXPECT_EQ(toolkit->IsRendered("Blip"), mixer);
    EXPECT_EQ(toolkit->IsRendered("Tune"), mixer);
    // Tune2 is loaded but not played, so loading alone must not render it.
    EXPECT_FALSE(toolkit->IsRendered("Tune2"));
    // A played sound may be newly synthesised or shared, so the two are added: 2 for the two items
    // played, 0 where nothing is rendered.
    EXPECT_EQ(toolkit->renderCounts().synthesised + toolkit->renderCounts().shared, mixer ? 2 : 0);
}

// The lambda turns each path into a readable test name; the names must be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(Outputs, AudioToolkitTest, ::testing::Values(Path::Mixer, Path::Counted, Path::Silent),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Path::Mixer:
                                     return "Mixer";
                                 case Path::Counted:
                                     return "Counted";
                                 case Path::Silent:
                                     return "Silent";
                             }
                             return "";
                         });

}  // namespace
}  // namespace hl
