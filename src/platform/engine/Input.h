#pragma once
// Keyboard and pointer state for the current frame. The app feeds SDL events between frames; tests
// and the bot inject keys and pointers directly. Pointers are the mouse (id -1) and touches (finger
// ids); positions are in window pixels and in UI canvas units (origin at the centre, y up).
#include "platform/engine/GamepadInput.h"

#include <glm/vec2.hpp>

#include <SDL_events.h>
#include <SDL_scancode.h>

#include <array>
#include <functional>
#include <vector>

namespace hl {

enum class PointerPhase { Down, Held, Up };

struct Pointer {
    long long id = -1;
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 screen{0.0f};
    glm::vec2 canvas{0.0f};
};

class Input {
  public:
    // Queries on the running engine's input.
    static bool GetKey(SDL_Scancode key);
    static bool GetKeyDown(SDL_Scancode key);
    static bool GetKeyUp(SDL_Scancode key);
    // The back key: Escape on the desktop, the Android back button on phones.
    static bool BackKeyDown();
    static const std::vector<Pointer>& pointers();
    static bool AnyPointerDown();

    // Feeding. BeginFrame clears the presses of the previous frame and advances held pointers.
    void BeginFrame();
    void HandleEvent(const SDL_Event& e);
    void InjectKey(SDL_Scancode key, bool down);
    void InjectPointer(long long id, PointerPhase phase, glm::vec2 screen);
    // Window size for touch coordinates (SDL gives them normalised) and the UI camera's mapping.
    void SetWindowSize(int w, int h) { windowW_ = w, windowH_ = h; }
    // Output pixels per window pixel (high-density screens draw more pixels than the window has).
    void SetOutputScale(glm::vec2 scale) { outputScale_ = scale; }
    glm::vec2 ToOutput(glm::vec2 window) const { return window * outputScale_; }
    // Screens with a movable focus take the pad's B as back; a run takes it as the third item.
    bool menuMode = true;
    GamepadInput& gamepads() { return gamepads_; }
    std::function<glm::vec2(glm::vec2)> screenToCanvas;

    bool key(SDL_Scancode k) const { return held_[k]; }
    bool keyDown(SDL_Scancode k) const { return down_[k]; }
    bool keyUp(SDL_Scancode k) const { return up_[k]; }
    const std::vector<Pointer>& pointerList() const { return pointers_; }
    // The mouse over the window, pressed or not (hover), and this frame's wheel turn (up positive).
    bool mouseSeen() const { return mouseSeen_; }
    glm::vec2 mouseScreen() const { return mouseScreen_; }
    float wheel() const { return wheel_; }
    void InjectMouseMove(glm::vec2 screen) { mouseScreen_ = screen, mouseSeen_ = true; }
    void InjectWheel(float y) { wheel_ += y; }

  private:
    std::array<bool, SDL_NUM_SCANCODES> held_{};
    std::array<bool, SDL_NUM_SCANCODES> down_{};
    std::array<bool, SDL_NUM_SCANCODES> up_{};
    std::vector<Pointer> pointers_;
    std::vector<long long> pendingUp_;
    glm::vec2 mouseScreen_{0.0f};
    bool mouseSeen_ = false;
    float wheel_ = 0.0f;
    glm::vec2 outputScale_{1.0f, 1.0f};
    GamepadInput gamepads_;
    int windowW_ = 1280;
    int windowH_ = 720;
};

}  // namespace hl
