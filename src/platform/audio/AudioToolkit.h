#pragma once
// The audio toolkit: named sound items in the categories "Sound" and "Music"; per-category volumes; play
// (with a delay), pause, stop; one music item at a time, looping. It counts the playing copies of every
// item by time on its own clock, so the counts and rules are the same with a real device, the dummy
// driver or no device at all.
//
// A copy that is waiting for its delay, or paused, still counts as playing: it will be heard.
//
// Sounds are rendered from their recipes when first played (or by RenderInBackground), and kept in a
// cache folder between launches. Nothing is rendered that nobody can hear: with no device or SDL's dummy
// driver, items are only counted, unless `renderUnheard` asks otherwise (tests, tools).
#include "platform/audio/AudioItem.h"
#include "platform/audio/MixerDevice.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SynthRecipe.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hl {

class AudioToolkit {
  public:
    enum class Output { Device, Silent };
    struct Settings {
        Output output = Output::Device;
        // Where rendered sounds are kept between launches; empty keeps them in memory only.
        std::filesystem::path cacheFolder;
        // Render, and open even SDL's dummy driver, though nobody hears it (tests of the mixer path, tools).
        bool renderUnheard = false;
    };

    // The default clock is the engine's real-time clock (it runs while the game is paused).
    explicit AudioToolkit(Output output = Output::Device);
    explicit AudioToolkit(const Settings& settings);
    ~AudioToolkit();
    AudioToolkit(const AudioToolkit&) = delete;
    AudioToolkit& operator=(const AudioToolkit&) = delete;

    bool deviceOpen() const { return device_.isOpen(); }
    // Whether sounds are rendered at all (someone can hear them, or renderUnheard).
    bool renders() const { return renders_; }
    int sampleRate() const { return MixerDevice::kSampleRate; }
    void SetClock(std::function<double()> clock) { clock_ = std::move(clock); }

    // Loads (replacing every item) from a container resource or text; false when anything was wrong.
    bool LoadResource(const std::string& resource);
    bool LoadContainer(const std::string& text, const std::string& source);
    bool HasItem(const std::string& name) const { return items_.count(name) != 0; }
    const AudioItem* FindItem(const std::string& name) const;
    std::vector<std::string> ItemNames() const;

    // Plays one copy; false when the item is unknown (logged once per name).
    bool Play(const std::string& name, float volume = 1.0f, float delay = 0.0f);
    void Stop(const std::string& name);
    void StopCategory(const std::string& category);
    // Stops what plays of `category` but the items named in `kept`.
    void StopCategoryExcept(const std::string& category, const std::vector<std::string>& kept);
    void StopAll();
    void PauseCategory(const std::string& category);
    void UnpauseCategory(const std::string& category);
    void PauseAll();
    void UnpauseAll();

    // The music: playing a new one stops the current one; the same one already playing goes on.
    bool PlayMusic(const std::string& name, float volume = 1.0f, float delay = 0.0f);
    void StopMusic();
    void PauseMusic();
    void UnpauseMusic();
    const std::string& currentMusic() const { return music_; }

    int PlayingCount(const std::string& name);
    float CategoryVolume(const std::string& category) const;
    void SetCategoryVolume(const std::string& category, float volume);

    // Starts copies whose delay is over and forgets finished ones; call once a frame.
    void Update();

    // Renders, on a worker thread, every item not yet rendered: `first` in its order, then the rest
    // shortest first. With `prune`, cache files of recipes no longer in the container are removed.
    // Nothing when the toolkit does not render.
    void RenderInBackground(const std::vector<std::string>& first = {}, bool prune = false);
    void WaitForRenders();
    bool IsRendered(const std::string& name) const;
    SoundBank::Counts renderCounts() const;

    // An item's samples in [-1, 1], rendered if need be (even when nobody hears them); empty when unknown.
    std::vector<float> Samples(const std::string& name);
    // Renders an item to a WAV file for listening; all items into a folder as <name>.wav.
    bool WriteWav(const std::string& name, const std::filesystem::path& path);
    int WriteAllWavs(const std::filesystem::path& folder);

  private:
    struct Copy {
        const AudioItem* item = nullptr;
        float volume = 1.0f;  // the request's, before item and category volumes
        double start = 0.0;
        double end = 0.0;  // infinite for a loop
        double pausedAt = 0.0;
        bool paused = false;
        bool started = false;
        bool music = false;
        int channel = -1;
    };

    double Now() const { return clock_ ? clock_() : 0.0; }
    AudioItem* Find(const std::string& name);
    // Renders the item and makes its mixer copy, when the toolkit renders and has not yet.
    void Prepare(AudioItem& item);
    Copy& AddCopy(const AudioItem& item, float volume, float delay, bool music);
    void StartCopy(Copy& c);
    void HaltCopy(Copy& c);
    void Pause(Copy& c, double now);
    void Unpause(Copy& c, double now);
    float MixVolume(const Copy& c) const;
    void ApplyVolumes();
    template <typename Pred>
    void StopWhere(Pred pred);

    MixerDevice device_;
    std::filesystem::path cacheFolder_;
    bool renders_ = false;
    std::unique_ptr<SoundBank> bank_;  // the items' samples, by AudioItem::sound
    std::function<double()> clock_;
    std::map<std::string, std::unique_ptr<AudioItem>> items_;
    std::vector<Copy> copies_;
    std::map<std::string, float> categoryVolumes_{{"Sound", 1.0f}, {"Music", 1.0f}};
    std::string music_;
    std::set<std::string> reportedUnknown_;
};

}  // namespace hl
