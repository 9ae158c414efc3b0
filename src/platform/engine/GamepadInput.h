#pragma once
// Game controllers as keys: the pad presses the same keys a keyboard player would, so every screen
// and the HUD answer it through the handlers they already have. D-pad or left stick: the arrow keys;
// A: Space (fire, or press the focused button); shoulders: Tab (next weapon); X and Y: the first two
// items (1, 2); B: back (Escape) on menus, the third item (3) in a run; Start and Back: Escape.
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <array>
#include <functional>
#include <vector>

namespace hl {

class GamepadInput {
  public:
    using KeySink = std::function<void(SDL_Scancode, bool)>;

    ~GamepadInput();
    // Opens the pads plugged in now; later ones are opened as they arrive. Without the controller
    // subsystem nothing happens.
    void OpenAttached();
    // True when the event was a pad's.
    bool HandleEvent(const SDL_Event& e, const KeySink& key, bool menuMode);

    // The key a button stands for.
    static SDL_Scancode KeyFor(SDL_GameControllerButton button, bool menuMode);
    // Stick thresholds: a direction is pressed past 0.5 and let go below 0.35 (no chatter at the edge).
    static bool StickHeld(float value, bool wasHeld, bool positive);

  private:
    void Open(int deviceIndex);
    void Stick(float value, int axisSlot, SDL_Scancode negative, SDL_Scancode positive, const KeySink& key);

    std::vector<SDL_GameController*> pads_;
    std::array<bool, 4> stickHeld_{};  // left, right, up, down
    std::array<SDL_Scancode, SDL_CONTROLLER_BUTTON_MAX> pressedAs_{};
};

}  // namespace hl
