#pragma once
// The rendered samples of a container's sounds, made when they are first needed rather than all at
// start-up. A sound is taken from another live load of the same recipe, else from the disk cache, else
// synthesised (and then stored in the cache). A worker thread may render the rest in the background in
// a given order; a sound asked for before it is ready is rendered on the spot, or waited for when the
// worker is already at it, so a first play is never silence.
//
// Get, Add and DrainLog belong to the thread that owns the bank; the worker only renders.
#include "platform/audio/SoundCache.h"
#include "platform/audio/SynthRecipe.h"
#include "platform/engine/Log.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace hl {

class SoundBank {
  public:
    SoundBank(int sampleRate, std::filesystem::path cacheFolder);
    ~SoundBank();  // waits for the sound the worker is rendering, then stops it
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // 16-bit samples as the mixer and the cache keep them.
    static Pcm Quantise(const std::vector<float>& samples);

    // Registers a sound; `text` is the recipe as written, which keys the cache. Before StartBackground.
    size_t Add(const std::string& name, SynthRecipe recipe, const std::string& text);
    size_t size() const { return sounds_.size(); }
    size_t Frames(size_t i) const { return sounds_[i]->frames; }

    std::shared_ptr<const Pcm> Get(size_t i);
    bool IsReady(size_t i) const;

    // Renders every sound not yet made on a worker thread: `order` first, then the rest shortest first.
    // With `prune`, cache files of recipes this bank does not hold are removed once all are made.
    void StartBackground(const std::vector<size_t>& order, bool prune);
    bool backgroundRunning() const { return worker_.joinable(); }
    // Blocks until the worker has made everything (tools and tests).
    void WaitForBackground();

    // What this bank did; a sound shared from another live load counts as shared.
    struct Counts {
        int synthesised = 0;
        int loaded = 0;
        int shared = 0;
    };
    Counts counts() const;

    // Logs, on the calling thread, what the renders had to say (a refused cache file, an unwritable
    // folder).
    void DrainLog();

  private:
    enum class State { Waiting, Rendering, Ready };
    struct Sound {
        std::string name;
        SynthRecipe recipe;
        SoundCache::Key key;
        size_t frames = 0;
        State state = State::Waiting;
        std::shared_ptr<const Pcm> pcm;
    };

    std::shared_ptr<const Pcm> Make(const Sound& s);  // without the lock held
    // Claims a waiting sound, renders it and publishes it; false when it was not waiting.
    bool RenderIfWaiting(size_t i);
    void Note(Log::Level level, std::string text);
    void Work(std::vector<size_t> order, bool prune);

    const int sampleRate_;
    SoundCache cache_;
    std::vector<std::unique_ptr<Sound>> sounds_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    Counts counts_;
    std::vector<std::pair<Log::Level, std::string>> notes_;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace hl
