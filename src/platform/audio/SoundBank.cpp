/*
 * Holds the samples of each added sound and makes them on demand or on one worker thread. Both
 * ways go through RenderIfWaiting, which moves a sound from Waiting to Rendering to Ready, and
 * Make, which tries the samples shared in the process, then the cache folder, then the
 * synthesizer. States, counts and notes are guarded by mutex_, but the list of sounds is not, so
 * every Add must come before StartBackground. The worker only notes its messages; DrainLog writes
 * them on the thread that calls it.
 */
#include "platform/audio/SoundBank.h"

#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace hl {

namespace {
// Every live load of a recipe shares one copy of its samples: a toolkit built again (a new engine, a
// reload) neither renders nor reads the sound a second time while another still holds it.
std::mutex g_sharedMutex;
std::map<SoundCache::Key, std::weak_ptr<const Pcm>> g_shared;
}  // namespace

SoundBank::SoundBank(int sampleRate, std::filesystem::path cacheFolder)
    : sampleRate_(sampleRate), cache_(std::move(cacheFolder)) {}

// The worker looks at stop_ between sounds, so the join may wait for the one in hand to finish.
SoundBank::~SoundBank() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    if (worker_.joinable()) worker_.join();
}

// Clamping keeps louder samples from wrapping round: 1.5 becomes 32767 and -1.5 becomes -32767.
Pcm SoundBank::Quantise(const std::vector<float>& samples) {
    Pcm pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return pcm;
}

size_t SoundBank::Add(const std::string& name, SynthRecipe recipe, const std::string& text) {
    auto s = std::make_unique<Sound>();
    s->name = name;
    // Must be counted before the recipe is moved away on the next line.
    s->frames = Synthesizer(sampleRate_).FrameCount(recipe);
    s->recipe = std::move(recipe);
    s->key = SoundCache::KeyOf(text, sampleRate_);
    sounds_.push_back(std::move(s));
    return sounds_.size() - 1;
}

bool SoundBank::IsReady(size_t i) const {
    std::lock_guard lock(mutex_);
    return sounds_[i]->state == State::Ready;
}

SoundBank::Counts SoundBank::counts() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

void SoundBank::Note(Log::Level level, std::string text) {
    std::lock_guard lock(mutex_);
    notes_.emplace_back(level, std::move(text));
}

// The notes are swapped out under the lock and written after it is released, so slow logging does
// not hold up the worker.
void SoundBank::DrainLog() {
    std::vector<std::pair<Log::Level, std::string>> notes;
    {
        std::lock_guard lock(mutex_);
        notes.swap(notes_);
    }
    for (auto& [level, text] : notes)
        Log::Write(level, text);
}

// g_sharedMutex is not held while loading or rendering, so other banks are not blocked. Two banks
// may then make the same sound at once; each keeps its own result and the later one stays in the
// table.
std::shared_ptr<const Pcm> SoundBank::Make(const Sound& s) {
    {
        std::lock_guard lock(g_sharedMutex);
        if (auto it = g_shared.find(s.key); it != g_shared.end()) {
            if (auto live = it->second.lock()) {
                // The order is g_sharedMutex, then mutex_; taking them the other way round
                // elsewhere could deadlock.
                std::lock_guard own(mutex_);
                ++counts_.shared;
                return live;
            }
        }
    }
    std::shared_ptr<const Pcm> pcm;
    SoundCache::Loaded loaded = cache_.Load(s.key, s.frames, sampleRate_);
    if (loaded.pcm) {
        pcm = std::make_shared<const Pcm>(std::move(*loaded.pcm));
        std::lock_guard own(mutex_);
        ++counts_.loaded;
    } else {
        if (!loaded.problem.empty())
            Note(Log::Level::Warning, fmt::format("audio: the cached sound {} of \"{}\" {}; it is rendered again",
                                                  cache_.PathOf(s.key).string(), s.name, loaded.problem));
        pcm = std::make_shared<const Pcm>(Quantise(Synthesizer(sampleRate_).Render(s.recipe)));
        {
            std::lock_guard own(mutex_);
            ++counts_.synthesised;
        }
        if (std::string why = cache_.Store(s.key, *pcm, sampleRate_); !why.empty())
            Note(Log::Level::Warning,
                 fmt::format("audio: sounds cannot be kept in {} ({}); they are rendered again at each start",
                             cache_.folder().string(), why));
    }
    std::lock_guard lock(g_sharedMutex);
    // Entries of sounds nobody holds any more go when their slot is reused or the recipe comes back.
    g_shared[s.key] = pcm;
    return pcm;
}

// Changing the state under the lock claims the sound, so just one thread renders it while Make
// runs unlocked. False means that it is ready or another thread has it.
bool SoundBank::RenderIfWaiting(size_t i) {
    Sound& s = *sounds_[i];
    {
        std::lock_guard lock(mutex_);
        if (s.state != State::Waiting) return false;
        s.state = State::Rendering;
    }
    std::shared_ptr<const Pcm> pcm = Make(s);
    {
        std::lock_guard lock(mutex_);
        s.pcm = std::move(pcm);
        s.state = State::Ready;
    }
    ready_.notify_all();
    return true;
}

std::shared_ptr<const Pcm> SoundBank::Get(size_t i) {
    Sound& s = *sounds_[i];
    if (!RenderIfWaiting(i)) {
        // Ready, or the worker is at it: then its result is nearer than a render of our own.
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [&] { return s.state == State::Ready; });
    }
    DrainLog();
    std::lock_guard lock(mutex_);
    return s.pcm;
}

// Does nothing while an earlier worker has not been joined. With sounds 0, 1 and 2 of 900, 300 and
// 500 frames and an order of {2}, the worker takes 2, 1, 0.
void SoundBank::StartBackground(const std::vector<size_t>& order, bool prune) {
    if (worker_.joinable()) return;
    std::vector<size_t> all = order;
    std::vector<size_t> rest;
    for (size_t i = 0; i < sounds_.size(); ++i)
        if (std::find(order.begin(), order.end(), i) == order.end()) rest.push_back(i);
    std::stable_sort(rest.begin(), rest.end(),
                     [&](size_t a, size_t b) { return sounds_[a]->frames < sounds_[b]->frames; });
    all.insert(all.end(), rest.begin(), rest.end());
    worker_ = std::thread([this, all = std::move(all), prune] { Work(all, prune); });
}

void SoundBank::Work(std::vector<size_t> order, bool prune) {
    for (size_t i : order) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return;
        }
        // An index out of range is skipped, and one listed twice is no longer Waiting the second
        // time.
        if (i < sounds_.size()) RenderIfWaiting(i);
    }
    // Reached only when the whole list has been gone through; a stop seen in the loop returns
    // before the cache is touched.
    if (!prune) return;
    std::vector<SoundCache::Key> keep;
    for (const auto& s : sounds_)
        keep.push_back(s->key);
    if (int removed = cache_.Prune(keep); removed > 0)
        Note(Log::Level::Info, fmt::format("audio: {} unused sound cache files removed from {}", removed,
                                           cache_.folder().string()));
}

// Joining also makes the worker not joinable, so StartBackground can start a new one afterwards.
void SoundBank::WaitForBackground() {
    if (worker_.joinable()) worker_.join();
    DrainLog();
}

}  // namespace hl
