#pragma once
// The player's options that are not progress: the run's keys, the camera shake and fullscreen. One
// process-wide object; the program fills it from settings.json at start and sets the two hooks that
// keep a change (write settings.json) and apply fullscreen to the window. Without the hooks (tools,
// tests) a change stays in memory.
#include "progress/KeyBindings.h"

#include <functional>

namespace hl {

class GameOptions {
  public:
    static GameOptions& Instance();

    KeyBindings keys;
    bool screenShake = true;
    bool fullscreen = false;

    std::function<bool()> keep;                   // writes the options; false when that failed
    std::function<void(bool on)> applyFullscreen;  // switches the window

    // Applies fullscreen (when there is a window) and keeps it.
    void SetFullscreen(bool on);
    // False (logged by the writer) when the options could not be written.
    bool Keep() { return keep ? keep() : true; }
    // Back to a fresh install's options; the hooks stay.
    void ResetForTests();
};

}  // namespace hl
