/*
 * Keeps a list of copies, each a timed play of a loaded item, and lets the clock rather than the
 * mixer decide when a copy starts and ends. A play call prepares the item's samples through the
 * bank, adds a copy and starts it at once or leaves it for a later Update; stops, pauses and
 * volume changes then walk the same list. Copies hold plain pointers into the item map, so they go
 * before the items do. The bank is drained and read here without a lock, so calls belong on one
 * thread.
 */
#include "platform/audio/AudioToolkit.h"

#include "platform/audio/AudioContainer.h"
#include "platform/audio/Synthesizer.h"
#include "platform/audio/WavWriter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace hl {

AudioToolkit::AudioToolkit(Output output) : AudioToolkit(Settings{output, {}, false}) {}

AudioToolkit::AudioToolkit(const Settings& settings)
    : cacheFolder_(settings.cacheFolder), clock_([] { return Time::realtimeAsDouble(); }) {
    if (settings.output == Output::Device) device_.Open(settings.renderUnheard);
    // Read after Open, because only then is it known whether the device reaches a listener.
    renders_ = device_.heard() || settings.renderUnheard;
    bank_ = std::make_unique<SoundBank>(sampleRate(), cacheFolder_);
}

AudioToolkit::~AudioToolkit() {
    StopAll();
    bank_.reset();   // the worker stops first
    items_.clear();  // chunks go before the device closes
    device_.Close();
}

bool AudioToolkit::LoadResource(const std::string& resource) {
    std::string text = Resources::LoadText(resource);
    if (text.empty()) {
        Log::Error("{}: the audio container is missing or empty; the game runs without sound", resource);
        // Old items are dropped as well, so a failed load leaves nothing playable from the
        // container before it. Category volumes are kept across loads.
        StopAll();
        items_.clear();
        bank_ = std::make_unique<SoundBank>(sampleRate(), cacheFolder_);
        return false;
    }
    return LoadContainer(text, resource);
}

bool AudioToolkit::LoadContainer(const std::string& text, const std::string& source) {
    // The order matters: copies point at items, and an item's `sound` is an index into the bank
    // that made it, so copies, items and bank are all replaced together.
    StopAll();
    items_.clear();
    reportedUnknown_.clear();
    bank_ = std::make_unique<SoundBank>(sampleRate(), cacheFolder_);
    AudioContainer container;
    // A failed parse does not end the load: the entries it did yield are still registered, and the
    // result only reports that something was wrong.
    bool ok = container.Parse(text, source);
    Synthesizer synth(sampleRate());
    for (const AudioContainer::Entry& e : container.entries()) {
        auto item = std::make_unique<AudioItem>();
        item->name = e.name;
        item->category = e.category;
        item->volume = e.volume;
        item->loop = e.recipe.loop;
        item->sampleRate = synth.sampleRate();
        item->frames = synth.FrameCount(e.recipe);
        if (item->frames == 0) {
            Log::Error("{}: item \"{}\" renders to no sound; the item is left out", source, e.name);
            ok = false;
            continue;
        }
        item->sound = bank_->Add(e.name, e.recipe, e.source);
        items_[e.name] = std::move(item);
    }
    return ok;
}

// The chunk is made once and stays with the item, so later plays return at the first line.
// Otherwise Get may render on the spot, which makes a first play the slow one.
void AudioToolkit::Prepare(AudioItem& item) {
    if (!renders_ || item.chunk()) return;
    std::shared_ptr<const Pcm> pcm = bank_->Get(item.sound);
    if (pcm) item.SetChunk(device_.MakeChunk(*pcm));
}

void AudioToolkit::RenderInBackground(const std::vector<std::string>& first, bool prune) {
    if (!renders_) return;
    // Names become bank indices here, and unknown ones are skipped. Since a load replaces the
    // bank, this has to follow the load it is meant for.
    std::vector<size_t> order;
    for (const std::string& name : first)
        if (const AudioItem* item = FindItem(name)) order.push_back(item->sound);
    bank_->StartBackground(order, prune);
}

void AudioToolkit::WaitForRenders() {
    bank_->WaitForBackground();
}

bool AudioToolkit::IsRendered(const std::string& name) const {
    const AudioItem* item = FindItem(name);
    // Asks the bank, not the item: a sound the worker has finished is ready although its chunk is
    // only made by Prepare.
    return item && bank_->IsReady(item->sound);
}

SoundBank::Counts AudioToolkit::renderCounts() const {
    return bank_->counts();
}

std::vector<float> AudioToolkit::Samples(const std::string& name) {
    std::vector<float> out;
    const AudioItem* item = FindItem(name);
    if (!item) return out;
    // Goes to the bank directly, past the `renders_` check in Prepare, so samples come out even in
    // a silent toolkit.
    std::shared_ptr<const Pcm> pcm = bank_->Get(item->sound);
    if (!pcm) return out;
    out.reserve(pcm->size());
    for (int16_t v : *pcm)
        out.push_back(static_cast<float>(v) / 32767.0f);
    return out;
}

AudioItem* AudioToolkit::Find(const std::string& name) {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second.get();
}

const AudioItem* AudioToolkit::FindItem(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second.get();
}

std::vector<std::string> AudioToolkit::ItemNames() const {
    std::vector<std::string> names;
    for (const auto& [name, item] : items_)
        names.push_back(name);
    return names;
}

// The three levels multiply: a request of 0.5 for an item at 0.8 in a category at 0.5 mixes at
// 0.2.
float AudioToolkit::MixVolume(const Copy& c) const {
    return c.volume * c.item->volume * CategoryVolume(c.item->category);
}

// Times are absolute on the toolkit's clock: at 10.0, a delay of 0.5 on a 2 second item gives
// start 10.5 and end 12.5. A volume that is not finite becomes 1, and a negative or non-finite
// delay becomes 0. The returned reference lasts only until `copies_` next changes.
AudioToolkit::Copy& AudioToolkit::AddCopy(const AudioItem& item, float volume, float delay, bool music) {
    Copy c;
    c.item = &item;
    c.volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    c.music = music;
    c.start = Now() + (std::isfinite(delay) ? std::max(0.0f, delay) : 0.0f);
    c.end = item.loop ? std::numeric_limits<double>::infinity() : c.start + item.Seconds();
    copies_.push_back(c);
    Copy& added = copies_.back();
    if (added.start <= Now()) StartCopy(added);
    return added;
}

void AudioToolkit::StartCopy(Copy& c) {
    // Set whether or not a channel was free. A copy that got -1 is not tried again on each Update,
    // yet still counts as playing until its end time.
    c.started = true;
    c.channel = device_.Play(c.item->chunk(), MixVolume(c), c.item->loop);
}

void AudioToolkit::HaltCopy(Copy& c) {
    // Only the channel still playing this copy's sound: a finished channel may be another copy's now.
    if (c.channel >= 0 && device_.isOpen() && Mix_GetChunk(c.channel) == c.item->chunk())
        Mix_HaltChannel(c.channel);
    c.channel = -1;
}

bool AudioToolkit::Play(const std::string& name, float volume, float delay) {
    AudioItem* item = Find(name);
    if (!item) {
        if (reportedUnknown_.insert(name).second) Log::Warning("audio: no sound item named \"{}\"", name);
        return false;
    }
    // Comes before AddCopy, which may hand the chunk to the device at once. The start time is read
    // after the render, so a slow first render does not eat into the copy's length.
    Prepare(*item);
    Update();
    AddCopy(*item, volume, delay, false);
    return true;
}

template <typename Pred>
void AudioToolkit::StopWhere(Pred pred) {
    // Channels are halted before the copies that know them are erased. The predicate runs twice
    // for a copy, so it must answer the same both times.
    for (Copy& c : copies_) {
        if (pred(c)) HaltCopy(c);
    }
    std::erase_if(copies_, [&](const Copy& c) { return pred(c); });
}

void AudioToolkit::Stop(const std::string& name) {
    StopWhere([&](const Copy& c) { return c.item->name == name; });
    if (music_ == name) music_.clear();
}

void AudioToolkit::StopCategory(const std::string& category) {
    StopWhere([&](const Copy& c) { return c.item->category == category; });
    if (const AudioItem* m = FindItem(music_); m && m->category == category) music_.clear();
}

void AudioToolkit::StopCategoryExcept(const std::string& category, const std::vector<std::string>& kept) {
    StopWhere([&](const Copy& c) {
        return c.item->category == category && std::find(kept.begin(), kept.end(), c.item->name) == kept.end();
    });
    if (const AudioItem* m = FindItem(music_);
        m && m->category == category && std::find(kept.begin(), kept.end(), m->name) == kept.end())
        music_.clear();
}

void AudioToolkit::StopAll() {
    StopWhere([](const Copy&) { return true; });
    music_.clear();
}

// Freezes the copy's timeline as well as its channel: Update neither starts nor ends a paused
// copy.
void AudioToolkit::Pause(Copy& c, double now) {
    if (c.paused) return;
    c.paused = true;
    c.pausedAt = now;
    if (c.channel >= 0 && Mix_GetChunk(c.channel) == c.item->chunk()) Mix_Pause(c.channel);
}

void AudioToolkit::Unpause(Copy& c, double now) {
    if (!c.paused) return;
    c.paused = false;
    // Start and end move by the time held. A copy from 10 to 14, paused at 11 and resumed at 16,
    // now runs from 15 to 19 and still has its 3 seconds left. A loop's infinite end stays
    // infinite.
    const double held = now - c.pausedAt;
    c.start += held;
    c.end += held;
    if (c.channel >= 0 && Mix_GetChunk(c.channel) == c.item->chunk()) Mix_Resume(c.channel);
}

void AudioToolkit::PauseCategory(const std::string& category) {
    // Copies already over must go first; once paused they would be kept and counted until
    // unpaused.
    Update();
    for (Copy& c : copies_)
        if (c.item->category == category) Pause(c, Now());
}

void AudioToolkit::UnpauseCategory(const std::string& category) {
    for (Copy& c : copies_)
        if (c.item->category == category) Unpause(c, Now());
    Update();
}

void AudioToolkit::PauseAll() {
    Update();
    for (Copy& c : copies_)
        Pause(c, Now());
}

void AudioToolkit::UnpauseAll() {
    for (Copy& c : copies_)
        Unpause(c, Now());
    Update();
}

bool AudioToolkit::PlayMusic(const std::string& name, float volume, float delay) {
    AudioItem* item = Find(name);
    if (!item) {
        if (reportedUnknown_.insert(name).second) Log::Warning("audio: no music item named \"{}\"", name);
        return false;
    }
    Prepare(*item);
    Update();
    // The same music, not paused, only takes the new volume, and `delay` is ignored. If it is
    // paused, control falls through and it restarts from the beginning.
    if (name == music_) {
        auto it = std::find_if(copies_.begin(), copies_.end(), [](const Copy& c) { return c.music; });
        if (it != copies_.end() && !it->paused) {
            it->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
            // A copy still waiting has no channel; StartCopy works out the mix from the stored
            // volume when its time comes.
            MixerDevice::SetVolume(it->started ? it->channel : -1, MixVolume(*it));
            return true;
        }
    }
    StopMusic();
    AddCopy(*item, volume, delay, true);
    music_ = name;
    return true;
}

void AudioToolkit::StopMusic() {
    StopWhere([](const Copy& c) { return c.music; });
    music_.clear();
}

void AudioToolkit::PauseMusic() {
    Update();
    for (Copy& c : copies_)
        if (c.music) Pause(c, Now());
}

void AudioToolkit::UnpauseMusic() {
    for (Copy& c : copies_)
        if (c.music) Unpause(c, Now());
    Update();
}

int AudioToolkit::PlayingCount(const std::string& name) {
    Update();
    return static_cast<int>(
        std::count_if(copies_.begin(), copies_.end(), [&](const Copy& c) { return c.item->name == name; }));
}

float AudioToolkit::CategoryVolume(const std::string& category) const {
    auto it = categoryVolumes_.find(category);
    return it == categoryVolumes_.end() ? 1.0f : it->second;
}

void AudioToolkit::SetCategoryVolume(const std::string& category, float volume) {
    // Clamping would let a NaN through, so such a value leaves the old volume in place.
    if (!std::isfinite(volume)) return;
    categoryVolumes_[category] = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolumes();
}

void AudioToolkit::ApplyVolumes() {
    for (const Copy& c : copies_)
        if (c.started) MixerDevice::SetVolume(c.channel, MixVolume(c));
}

void AudioToolkit::Update() {
    bank_->DrainLog();
    const double now = Now();
    for (Copy& c : copies_) {
        if (!c.paused && !c.started && now >= c.start) StartCopy(c);
    }
    // Erasing only forgets the copy and does not halt its channel. Music that runs out also clears
    // `music_`, so asking for the same name again starts it afresh.
    std::erase_if(copies_, [&](const Copy& c) {
        if (c.paused || now < c.end) return false;
        if (c.music && music_ == c.item->name) music_.clear();
        return true;
    });
}

bool AudioToolkit::WriteWav(const std::string& name, const std::filesystem::path& path) {
    const AudioItem* item = FindItem(name);
    if (!item) {
        Log::Error("audio: no sound item named \"{}\" to write to {}", name, path.string());
        return false;
    }
    return WavWriter::Write(Samples(name), item->sampleRate, path);
}

int AudioToolkit::WriteAllWavs(const std::filesystem::path& folder) {
    std::error_code ec;
    // With `ec` a failure does not throw; the returned count covers only the files WriteWav
    // reported as written.
    std::filesystem::create_directories(folder, ec);
    int written = 0;
    for (const std::string& name : ItemNames()) {
        if (WriteWav(name, folder / (name + ".wav"))) ++written;
    }
    return written;
}

}  // namespace hl
