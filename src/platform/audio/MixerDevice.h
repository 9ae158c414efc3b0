#pragma once
// The audio output through SDL_mixer: 44.1 kHz, 16-bit stereo. Only one device is open per process;
// a second toolkit, or a machine with no audio at all, runs without one (the caller keeps its own
// count of what is playing, so the game's rules still hold).
#include "platform/audio/SoundCache.h"

#include <vector>

struct Mix_Chunk;

namespace hl {

class MixerDevice {
  public:
    static constexpr int kSampleRate = 44100;

    MixerDevice() = default;
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // SDL's dummy driver is opened only when asked for (tests of the mixer path): it plays to nobody,
    // costs a thread, and holds up the exit by its drain.
    bool Open(bool evenDummy = false);
    void Close();
    bool isOpen() const { return open_; }
    // Open on a driver that reaches a listener: SDL's dummy driver plays to nobody.
    bool heard() const { return heard_; }

    // The samples in the device's format; the chunk owns its buffer. Null when closed.
    Mix_Chunk* MakeChunk(const Pcm& mono) const;
    // Starts `chunk` on a free channel at `volume` (0 to 1); the channel, or -1 when none is free.
    int Play(Mix_Chunk* chunk, float volume, bool loop);
    static void SetVolume(int channel, float volume);

  private:
    int FreeChannel();

    bool open_ = false;
    bool heard_ = false;
    bool startedSubsystem_ = false;
    int channels_ = 0;
    static inline bool s_inUse = false;
};

}  // namespace hl
