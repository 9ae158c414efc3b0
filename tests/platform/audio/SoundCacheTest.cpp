/*
 * Checks where a sound's samples come from: synthesised from its recipe, loaded from a cache file,
 * or shared with another live toolkit, as told by each toolkit's renderCounts(). Letting a toolkit
 * go out of scope drops its live copies and so stands for quitting the game; the next one has to
 * go to the disk. Around that path the tests damage the files, block the folder and let a
 * background worker race the first play. The last test goes through the audio manager and an
 * engine instead, where nothing may be rendered or written.
 */
#include "platform/audio/AudioContainer.h"
#include "platform/audio/AudioManger.h"
#include "platform/audio/AudioToolkit.h"
#include "platform/audio/SoundCache.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace hl {
namespace {
namespace fs = std::filesystem;

// An entry's own text goes into its cache key, so editing a recipe here also changes the name of
// its file.
constexpr const char* kCacheContainer = R"({"items": [
    {"name": "Blip", "category": "Sound", "layers": [{"wave": "noise", "duration": 0.3, "lowpass": 2000}]},
    {"name": "Zap", "category": "Sound", "layers": [{"wave": "saw", "freq": 900, "freqEnd": 200, "duration": 0.2}]},
    {"name": "Tune", "category": "Music", "bpm": 240, "tracks": [{"wave": "triangle", "notes": "C4 E4 G4 C5"}]}]})";

class SoundCacheTest : public ::testing::Test {
  protected:
    // A toolkit that renders although nobody listens, keeping its sounds in `folder`.
    std::unique_ptr<AudioToolkit> Toolkit(const fs::path& cacheFolder) {
        // An empty cacheFolder turns the disk cache off. renderUnheard is needed because a silent
        // output would otherwise give no reason to render, and the counts would stay at 0.
        AudioToolkit::Settings s;
        s.output = AudioToolkit::Output::Silent;
        s.cacheFolder = cacheFolder;
        s.renderUnheard = true;
        auto t = std::make_unique<AudioToolkit>(s);
        EXPECT_TRUE(t->LoadContainer(kCacheContainer, "test"));
        return t;
    }
    // Works out the file name independently of a running toolkit. The 44100 must match the rate
    // the toolkit renders at, since it is part of the key. An unknown name gives an empty path.
    fs::path FileOf(const std::string& name) const {
        // The key is the entry's own text, as the container keeps it.
        AudioContainer c;
        c.Parse(kCacheContainer, "test");
        for (const auto& e : c.entries())
            if (e.name == name) return SoundCache(folder).PathOf(SoundCache::KeyOf(e.source, 44100));
        return {};
    }

    hl::test::TempDir dir;
    // Built from dir, so it must stay declared after it. The folder is not created here; the first
    // sound saved has to do that.
    fs::path folder = dir.path() / "audio-cache";
};

TEST_F(SoundCacheTest, ASecondLaunchLoadsInsteadOfSynthesising) {
    std::vector<float> first;
    {
        // Both toolkits live inside this block. When it ends the shared copy is released, so the
        // one after it can get the sound only from the file or by rendering.
        auto t = Toolkit(folder);
        first = t->Samples("Blip");
        EXPECT_EQ(t->renderCounts().synthesised, 1);
        EXPECT_TRUE(fs::exists(FileOf("Blip")));
        // A second toolkit in the same process shares the live copy.
        auto again = Toolkit(folder);
        EXPECT_EQ(again->Samples("Blip"), first);
        // Counts belong to one toolkit: this one reports a shared sound and no synthesis, although
        // the first has just rendered it.
        EXPECT_EQ(again->renderCounts().shared, 1);
        EXPECT_EQ(again->renderCounts().synthesised, 0);
    }
    auto next = Toolkit(folder);
    EXPECT_EQ(next->Samples("Blip"), first);
    EXPECT_EQ(next->renderCounts().loaded, 1);
    EXPECT_EQ(next->renderCounts().synthesised, 0);
    // No stray temporary files are left beside the sound.
    int files = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        EXPECT_EQ(e.path().extension(), ".pcm") << e.path();
        ++files;
    }
    // One file, because just Blip was asked for; loading the container does not render the other
    // two.
    EXPECT_EQ(files, 1);
}

// A file that cannot be trusted is rendered again (never played as it is) and replaced by a good one.
TEST_F(SoundCacheTest, BadCacheFilesAreRenderedAgain) {
    using Mutate = std::function<void(const fs::path& file, const fs::path& other)>;
    // Flips the masked bits of one byte in place and leaves the file's length alone. The seek
    // before writing is required when a stream switches from reading to writing, and it also
    // returns to the byte just read.
    auto flip = [](const fs::path& f, std::streamoff at, char mask) {
        std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
        io.seekg(at);
        char b = 0;
        io.get(b);
        io.seekp(at);
        io.put(static_cast<char>(b ^ mask));
    };
    // Each case pairs one kind of damage with a word the warning must contain, so a file rejected
    // for the wrong reason fails too. The copied Zap file is intact in itself; it can be caught
    // only by comparing what it holds with the sound asked for.
    struct Case {
        const char* what;
        const char* logged;
        Mutate mutate;
    } cases[] = {
        {"cut short in the samples", "truncated",
         [](const fs::path& f, const fs::path&) { fs::resize_file(f, fs::file_size(f) / 2); }},
        {"cut short in the header", "header", [](const fs::path& f, const fs::path&) { fs::resize_file(f, 20); }},
        {"empty", "header", [](const fs::path& f, const fs::path&) { fs::resize_file(f, 0); }},
        {"another sound's file under this name", "stale",
         [](const fs::path& f, const fs::path& other) { fs::copy_file(other, f, fs::copy_options::overwrite_existing); }},
        {"another version", "another version", [&](const fs::path& f, const fs::path&) { flip(f, 8, 0x60); }},
        {"a damaged sample", "damaged",
         [&](const fs::path& f, const fs::path&) { flip(f, static_cast<std::streamoff>(fs::file_size(f)) - 7, 0x10); }},
        {"something else entirely", "not a sound cache",
         [](const fs::path& f, const fs::path&) { std::ofstream(f, std::ios::binary) << std::string(4096, '\x7f'); }},
        {"longer than it says", "longer",
         [](const fs::path& f, const fs::path&) { std::ofstream(f, std::ios::binary | std::ios::app) << "xx"; }},
    };
    std::vector<float> good;
    {
        auto t = Toolkit(folder);
        good = t->Samples("Blip");
        // Zap is rendered just so that its file exists for the case that copies it over Blip's.
        t->Samples("Zap");
    }
    const fs::path blip = FileOf("Blip");
    // The whole file is kept, to be compared byte for byte after the last repair.
    const std::string goodBytes = [&] {
        std::ifstream in(blip, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // Every case starts from a good file, because the one before has put it right.
    for (const Case& c : cases) {
        c.mutate(blip, FileOf("Zap"));
        Log::Capture log;
        {
            // This toolkit has to be gone before the second one below. While it lived, its copy
            // would be shared and the repaired file never read.
            auto t = Toolkit(folder);
            EXPECT_EQ(t->Samples("Blip"), good) << c.what;
            EXPECT_EQ(t->renderCounts().synthesised, 1) << c.what;
            EXPECT_EQ(t->renderCounts().loaded, 0) << c.what;
        }
        EXPECT_TRUE(log.Contains(Log::Level::Warning, blip.string())) << c.what;
        EXPECT_TRUE(log.Contains(Log::Level::Warning, c.logged)) << c.what;
        auto t = Toolkit(folder);
        EXPECT_EQ(t->Samples("Blip"), good) << c.what;
        EXPECT_EQ(t->renderCounts().loaded, 1) << c.what << ": the file was put right";
    }
    std::ifstream in(blip, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), goodBytes);
}

TEST_F(SoundCacheTest, AnUnwritableFolderOnlyCostsSpeed) {
    // A file where the folder should be: no one, not even root, can create the cache there.
    std::ofstream(dir.path() / "blocked") << "x";
    // The path runs through a regular file, so creating the directory fails whatever the user's
    // rights.
    const fs::path blocked = dir.path() / "blocked" / "audio-cache";
    Log::Capture log;
    {
        auto t = Toolkit(blocked);
        for (const char* name : {"Blip", "Zap", "Tune"})
            EXPECT_FALSE(t->Samples(name).empty()) << name;
        EXPECT_TRUE(t->Play("Blip"));
        EXPECT_EQ(t->PlayingCount("Blip"), 1);
        // Play reuses the samples made in the loop, so the count stays at one synthesis per sound.
        EXPECT_EQ(t->renderCounts().synthesised, 3);
    }
    EXPECT_EQ(log.Count(Log::Level::Warning), 1) << "one line for the folder, not one per sound";
    EXPECT_TRUE(log.Contains(Log::Level::Warning, blocked.string()));
    EXPECT_FALSE(log.HasErrors());
}

TEST_F(SoundCacheTest, BackgroundRendersMeetFirstPlays) {
    fs::create_directories(folder);
    // Two leftovers are planted: a well-named file that belongs to no entry, and an unfinished
    // temporary one. Both must be gone at the end.
    std::ofstream(folder / "0123456789abcdef0123456789abcdef.pcm") << "an old recipe's sound";
    std::ofstream(folder / "0123.pcm.77-1.tmp") << "left by a crash";
    // The temporary toolkit dies with this statement, so its copy of Tune cannot be shared with
    // the one below.
    std::vector<float> tune = Toolkit({})->Samples("Tune");  // the reference, without the cache
    auto t = Toolkit(folder);
    t->RenderInBackground({"Tune"}, true);
    // Asked for while the worker may be at it: the same sound, whole, whichever thread makes it.
    EXPECT_EQ(t->Samples("Tune"), tune);
    EXPECT_TRUE(t->Play("Zap"));
    // Without this wait the counts and the directory listing below would race with the worker.
    t->WaitForRenders();
    // Blip is requested nowhere in this test, so finding it rendered shows that the background
    // work goes beyond the names it was given.
    for (const char* name : {"Blip", "Zap", "Tune"})
        EXPECT_TRUE(t->IsRendered(name)) << name;
    SoundBank::Counts n = t->renderCounts();
    // Which thread made a sound depends on timing, so just the sum is fixed. Nothing counts as
    // loaded, since the folder held no usable file.
    EXPECT_EQ(n.synthesised + n.shared, 3);
    int files = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        EXPECT_EQ(e.path().extension(), ".pcm") << e.path();
        EXPECT_NE(e.path().filename(), "0123456789abcdef0123456789abcdef.pcm");
        ++files;
    }
    EXPECT_EQ(files, 3);
}

// A headless run (SDL's dummy driver, as the tests have it) keeps every copy rule without rendering.
TEST(SoundCacheHeadless, TheDummyDriverCountsCopiesWithoutRendering) {
    hl::test::TempDir dir;
    // Set before the engine starts, so the save and any cache folder would land in this directory,
    // where the end of the test looks.
    DataFolder::Set(dir.path());
    PlayerData::ResetInstance();
    {
        Engine engine;
        AudioManger& audio = AudioManger::Instance();
        double now = 0.0;
        // A hand-driven clock lets the test end sounds without waiting.
        audio.toolkit().SetClock([&] { return now; });
        for (int i = 0; i < 4; ++i)
            audio.PlaySound(SoundName::ZombieDead);
        audio.PlayMusic(MusicName::GameBackground);
        // Four plays leave three copies, since this sound is capped at three at once.
        EXPECT_EQ(audio.GetPlayingAudioNumber("ZombieDead"), 3);
        EXPECT_EQ(audio.GetPlayingAudioNumber("GameBackground"), 1);
        // Thirty seconds is past the end of the effect, so its copies expire by the clock alone,
        // without any samples.
        now = 30.0;
        EXPECT_EQ(audio.GetPlayingAudioNumber("ZombieDead"), 0);
        engine.Frame(1.0f / 60.0f);
        engine.Frame(1.0f / 60.0f);  // past the point where a heard game starts its background renders
        EXPECT_FALSE(audio.toolkit().renders());
        EXPECT_FALSE(audio.toolkit().IsRendered("ZombieDead"));
        SoundBank::Counts n = audio.toolkit().renderCounts();
        EXPECT_EQ(n.synthesised + n.loaded + n.shared, 0);
    }
    // Checked after the engine has shut down, so a folder written during shutdown would be caught
    // too.
    EXPECT_FALSE(fs::exists(dir.path() / AudioManger::kCacheFolder));
    PlayerData::ResetInstance();
}

}  // namespace
}  // namespace hl
