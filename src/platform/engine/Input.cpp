/*
 * Collects key, pointer and wheel input into a state that stays readable for one frame. BeginFrame
 * has to run before the frame's events are fed, because it wipes the edges and the wheel turn they
 * leave behind. HandleEvent offers each event to the gamepads first; their keys come back through
 * InjectKey, so a pad and a keyboard share the same held state. Mouse and touch both end in
 * InjectPointer, and the static queries read the instance owned by the engine.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Engine.h"

#include <algorithm>

namespace hl {

bool Input::GetKey(SDL_Scancode key) {
    return Engine::Get().input().key(key);
}
bool Input::GetKeyDown(SDL_Scancode key) {
    return Engine::Get().input().keyDown(key);
}
bool Input::GetKeyUp(SDL_Scancode key) {
    return Engine::Get().input().keyUp(key);
}
bool Input::BackKeyDown() {
    return GetKeyDown(SDL_SCANCODE_ESCAPE) || GetKeyDown(SDL_SCANCODE_AC_BACK);
}
const std::vector<Pointer>& Input::pointers() {
    return Engine::Get().input().pointerList();
}
bool Input::AnyPointerDown() {
    const auto& p = pointers();
    return std::any_of(p.begin(), p.end(), [](const Pointer& x) { return x.phase == PointerPhase::Down; });
}

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    wheel_ = 0.0f;
    // Pointers that showed Up last frame go first; the next loop would otherwise turn them back
    // into Held.
    std::erase_if(pointers_, [](const Pointer& p) { return p.phase == PointerPhase::Up; });
    for (auto& p : pointers_)
        p.phase = PointerPhase::Held;
    // Postponed releases are applied after the reset to Held, which would overwrite them. A click
    // that starts and ends in frame 1 reads Down in frame 1, Up in frame 2 and is gone in frame 3.
    for (long long id : pendingUp_) {
        for (auto& p : pointers_)
            if (p.id == id) p.phase = PointerPhase::Up;
    }
    pendingUp_.clear();
}

void Input::InjectKey(SDL_Scancode key, bool down) {
    // The scancode indexes the three arrays, so UNKNOWN and values past the end are refused.
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES) return;
    // Edges come only from a change of held_, so a repeated press adds nothing. A press and
    // release in one frame set both down_ and up_, leaving the key not held.
    if (down && !held_[key]) down_[key] = true;
    if (!down && held_[key]) up_[key] = true;
    held_[key] = down;
}

void Input::InjectPointer(long long id, PointerPhase phase, glm::vec2 screen) {
    // Until a mapping is set, canvas positions equal window positions.
    glm::vec2 canvas = screenToCanvas ? screenToCanvas(screen) : screen;
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == id; });
    if (phase == PointerPhase::Down) {
        // A new press replaces an entry with the same id, which keeps ids unique in the list.
        if (it != pointers_.end()) pointers_.erase(it);
        pointers_.push_back({id, PointerPhase::Down, screen, canvas});
        return;
    }
    if (it == pointers_.end()) {
        if (phase == PointerPhase::Up) return;
        // A move from an unknown id counts as its press, for instance a drag whose button went
        // down elsewhere; a release from an unknown id is ignored.
        pointers_.push_back({id, PointerPhase::Down, screen, canvas});
        return;
    }
    it->screen = screen;
    it->canvas = canvas;
    // A press and release inside one frame still shows the press first; the release lands next frame.
    if (phase == PointerPhase::Up && it->phase != PointerPhase::Down)
        it->phase = PointerPhase::Up;
    else if (phase == PointerPhase::Up)
        pendingUp_.push_back(id);
}

void Input::HandleEvent(const SDL_Event& e) {
    if (gamepads_.HandleEvent(e, [this](SDL_Scancode k, bool down) { InjectKey(k, down); }, menuMode)) return;
    switch (e.type) {
        case SDL_KEYDOWN:
            if (!e.key.repeat) InjectKey(e.key.keysym.scancode, true);
            break;
        case SDL_KEYUP:
            InjectKey(e.key.keysym.scancode, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events under this id. They are skipped here
            // because the finger events already deliver them.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                InjectPointer(-1, PointerPhase::Down,
                              {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                InjectPointer(-1, PointerPhase::Up,
                              {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign, so negating it keeps up positive.
            if (e.wheel.which != SDL_TOUCH_MOUSEID)
                InjectWheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                InjectMouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            // Hovering updates only the mouse position; pointer -1 moves only while the left
            // button is down.
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK))
                InjectPointer(-1, PointerPhase::Held,
                              {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            PointerPhase ph = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                              : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                       : PointerPhase::Held;
            // Touch positions are fractions of the window: x 0.5 in a window 1280 wide becomes
            // 640.
            InjectPointer(
                static_cast<long long>(e.tfinger.fingerId), ph,
                {e.tfinger.x * static_cast<float>(windowW_), e.tfinger.y * static_cast<float>(windowH_)});
            break;
        }
        default:
            break;
    }
}

}  // namespace hl
