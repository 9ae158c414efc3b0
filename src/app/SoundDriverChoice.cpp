#include "app/SoundDriverChoice.h"

#include "platform/engine/Log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace hl {
namespace {

extern "C" void AlsaLibError(const char* file, int line, const char* function, int err, const char* fmt,
                             ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof(text), fmt, args);
    va_end(args);
    Log::Info("sound: ALSA {}:{} ({}): {}{}", file ? file : "?", line, function ? function : "?", text,
              err ? " [" + std::to_string(err) + "]" : std::string());
}

// SDL loads libasound itself; the error handler is process-wide, so setting it on our own handle of the
// same library quiets SDL's use of it too. No ALSA on the machine: nothing to quiet.
void RouteAlsaErrorsToLog() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(&AlsaLibError);
    // The handle stays open for the life of the process: the library must keep our handler.
}

}  // namespace

void SoundDriverChoice::Choose(bool headless) {
    if (headless) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        return;
    }
    RouteAlsaErrorsToLog();
    if (const char* named = std::getenv("SDL_AUDIODRIVER"); named && *named) return;
    if (SDL_WasInit(SDL_INIT_AUDIO)) return;
    // Open the default device once; if no real one opens, the dummy driver takes over quietly.
    std::string reason;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
    } else {
        SDL_AudioSpec want{};
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device == 0) reason = SDL_GetError();
        if (device != 0) SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (reason.empty()) return;
    Log::Info("sound: no sound device ({}); the game plays silent on the dummy driver", reason);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

}  // namespace hl
