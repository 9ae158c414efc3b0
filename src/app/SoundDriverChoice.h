#pragma once
// Picks the audio driver before the audio toolkit opens its device. A machine without a sound card still
// plays, silently, on SDL's dummy driver, and says so only in the log file: the ALSA library's own
// complaints (printed straight to stderr by default) are sent to the log as well.
namespace hl {

class SoundDriverChoice {
  public:
    // Headless runs always take the dummy driver. A driver the user named in SDL_AUDIODRIVER is kept.
    static void Choose(bool headless);
};

}  // namespace hl
