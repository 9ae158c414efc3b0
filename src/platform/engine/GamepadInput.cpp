/*
 * Turns SDL game controller events into key presses and releases, passed to a sink the caller
 * supplies. HandleEvent opens and closes pads as they come and go, maps buttons through KeyFor and
 * feeds the left stick through Stick, which asks StickHeld whether a direction counts as pressed.
 * The held directions and the key each button went down as are shared by all pads, and they make
 * each release match its press.
 */
#include "platform/engine/GamepadInput.h"

#include "platform/engine/Log.h"

#include <SDL.h>

#include <algorithm>

namespace hl {

GamepadInput::~GamepadInput() {
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
}

void GamepadInput::OpenAttached() {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) Open(i);
}

void GamepadInput::Open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning("gamepad {}: cannot open ({})", deviceIndex, SDL_GetError());
        return;
    }
    // SDL hands back the same pointer for a pad that is already open, so one found by OpenAttached
    // and announced again by an added event is listed once.
    if (std::find(pads_.begin(), pads_.end(), pad) != pads_.end()) return;
    pads_.push_back(pad);
    Log::Info("gamepad connected: {}", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "unnamed");
}

SDL_Scancode GamepadInput::KeyFor(SDL_GameControllerButton button, bool menuMode) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return SDL_SCANCODE_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return SDL_SCANCODE_RIGHT;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return SDL_SCANCODE_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return SDL_SCANCODE_DOWN;
        case SDL_CONTROLLER_BUTTON_A: return SDL_SCANCODE_SPACE;
        // The run's items come as the keypad digits, the items' fixed keys: rebinding 1/2/3 leaves the pad.
        case SDL_CONTROLLER_BUTTON_B: return menuMode ? SDL_SCANCODE_ESCAPE : SDL_SCANCODE_KP_3;
        case SDL_CONTROLLER_BUTTON_X: return SDL_SCANCODE_KP_1;
        case SDL_CONTROLLER_BUTTON_Y: return SDL_SCANCODE_KP_2;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return SDL_SCANCODE_TAB;
        case SDL_CONTROLLER_BUTTON_START:
        case SDL_CONTROLLER_BUTTON_BACK: return SDL_SCANCODE_ESCAPE;
        default: return SDL_SCANCODE_UNKNOWN;
    }
}

// The sign is flipped for the negative direction, so one pair of thresholds serves both. At 0.4 a
// held direction stays held, but a released one stays released.
bool GamepadInput::StickHeld(float value, bool wasHeld, bool positive) {
    const float v = positive ? value : -value;
    return wasHeld ? v > 0.35f : v > 0.5f;
}

// Slot holds the negative direction's state and slot + 1 the positive one's. The sink hears only
// changes, so a steady stick sends nothing more.
void GamepadInput::Stick(float value, int slot, SDL_Scancode negative, SDL_Scancode positive, const KeySink& key) {
    const bool neg = StickHeld(value, stickHeld_[slot], false);
    const bool pos = StickHeld(value, stickHeld_[slot + 1], true);
    if (neg != stickHeld_[slot]) key(negative, neg), stickHeld_[slot] = neg;
    if (pos != stickHeld_[slot + 1]) key(positive, pos), stickHeld_[slot + 1] = pos;
}

bool GamepadInput::HandleEvent(const SDL_Event& e, const KeySink& key, bool menuMode) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            // Here `which` is an instance id, while in the added event it is a device index.
            SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which);
            if (pad) {
                pads_.erase(std::remove(pads_.begin(), pads_.end(), pad), pads_.end());
                SDL_GameControllerClose(pad);
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto b = static_cast<SDL_GameControllerButton>(e.cbutton.button);
            // Guards the index into pressedAs_; the event still counts as a pad's.
            if (b < 0 || b >= SDL_CONTROLLER_BUTTON_MAX) return true;
            if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                pressedAs_[b] = KeyFor(b, menuMode);
                if (pressedAs_[b] != SDL_SCANCODE_UNKNOWN) key(pressedAs_[b], true);
            } else if (pressedAs_[b] != SDL_SCANCODE_UNKNOWN) {
                // Released as the key it was pressed as, even if the screen changed meanwhile.
                key(pressedAs_[b], false);
                pressedAs_[b] = SDL_SCANCODE_UNKNOWN;
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // A raw 16384 gives just over 0.5 and presses; 16383 does not.
            const float v = static_cast<float>(e.caxis.value) / 32767.0f;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Stick(v, 0, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, key);
            // SDL's Y axis grows downwards, so negative means up.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) Stick(v, 2, SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, key);
            return true;
        }
        default: return false;
    }
}

}  // namespace hl
