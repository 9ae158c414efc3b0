/*
 * Holds the one options object and carries a fullscreen change through memory, then the window
 * hook, then the hook that writes it.
 */
#include "progress/GameOptions.h"

namespace hl {

GameOptions& GameOptions::Instance() {
    static GameOptions options;
    return options;
}

void GameOptions::SetFullscreen(bool on) {
    fullscreen = on;
    if (applyFullscreen) applyFullscreen(on);
    Keep();
}

void GameOptions::ResetForTests() {
    keys.ResetToDefaults();
    screenShake = true;
    fullscreen = false;
    keep = nullptr;
    applyFullscreen = nullptr;
}

}  // namespace hl
