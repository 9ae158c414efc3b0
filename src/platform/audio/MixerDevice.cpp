/*
 * Opens the process's one SDL_mixer output and plays chunks on it, giving each the first idle
 * channel and adding channels when all are busy. Open must succeed before MakeChunk or Play has an
 * effect; until then they return null and -1, which callers can treat as a silent sound. The
 * static s_inUse, set by a successful Open and cleared by the matching Close, keeps a second
 * object from opening the device too.
 */
#include "platform/audio/MixerDevice.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace hl {

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 128;
}  // namespace

MixerDevice::~MixerDevice() {
    Close();
}

bool MixerDevice::Open(bool evenDummy) {
    if (open_) return true;
    // The hint reads the environment's SDL_AUDIODRIVER first, as SDL itself does.
    if (const char* wanted = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        !evenDummy && wanted && SDL_strcasecmp(wanted, "dummy") == 0) {
        Log::Info("audio: dummy driver; sounds are counted, not played");
        return false;
    }
    if (s_inUse) {
        Log::Warning("audio: the device is already in use; this toolkit runs silent");
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning("audio: no audio system ({}); sounds are counted but not heard", SDL_GetError());
            return false;
        }
        startedSubsystem_ = true;
    }
    // Exact format, no changes allowed: SDL converts for the hardware, and our chunks stay simple.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warning("audio: no audio device ({}); sounds are counted but not heard", Mix_GetError());
        // The audio subsystem is shut down only if this object started it, so one that was already
        // running is left alone.
        if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        startedSubsystem_ = false;
        return false;
    }
    channels_ = Mix_AllocateChannels(kFirstChannels);
    open_ = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    heard_ = driver && SDL_strcasecmp(driver, "dummy") != 0;
    s_inUse = true;
    return true;
}

void MixerDevice::Close() {
    // An object that never opened must not clear s_inUse, which may belong to another one.
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    if (startedSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedSubsystem_ = false;
    open_ = false;
    heard_ = false;
    s_inUse = false;
}

Mix_Chunk* MixerDevice::MakeChunk(const Pcm& mono) const {
    if (!open_ || mono.empty()) return nullptr;
    // Each mono sample is written twice, left and right, at 2 bytes each: 44100 samples take
    // 176400 bytes.
    const size_t bytes = mono.size() * 2 * sizeof(Sint16);
    auto* buffer = static_cast<Sint16*>(SDL_malloc(bytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!buffer || !chunk) {
        SDL_free(buffer);
        SDL_free(chunk);
        Log::Error("audio: out of memory for a sound of {} samples", mono.size());
        return nullptr;
    }
    for (size_t i = 0; i < mono.size(); ++i) {
        buffer[2 * i] = mono[i];
        buffer[2 * i + 1] = mono[i];
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the buffer with the chunk
    chunk->abuf = reinterpret_cast<Uint8*>(buffer);
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

// Grows from 32 to 64 to 128 channels and then gives up with -1. After growing, the old count is
// the index of the first new channel, so 32 busy channels give channel 32.
int MixerDevice::FreeChannel() {
    for (int ch = 0; ch < channels_; ++ch) {
        if (!Mix_Playing(ch)) return ch;  // paused channels count as playing
    }
    if (channels_ >= kMostChannels) return -1;
    int first = channels_;
    channels_ = Mix_AllocateChannels(std::min(channels_ * 2, kMostChannels));
    return first < channels_ ? first : -1;
}

void MixerDevice::SetVolume(int channel, float volume) {
    // SDL_mixer takes channel -1 to mean all channels, so a copy without a channel must not get
    // through to Mix_Volume.
    if (channel < 0) return;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

int MixerDevice::Play(Mix_Chunk* chunk, float volume, bool loop) {
    if (!open_ || !chunk) return -1;
    int ch = FreeChannel();
    if (ch < 0) return -1;
    // Set before the start, since a channel keeps the volume of its last sound.
    SetVolume(ch, volume);
    return Mix_PlayChannel(ch, chunk, loop ? -1 : 0);
}

}  // namespace hl
