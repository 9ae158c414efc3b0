#pragma once
// The keyboard keys of a run, one rebindable key per hero or HUD action, plus the fixed keys that the
// arrows and the gamepad send (the pad's buttons arrive as these keys, so they never move with a
// rebinding). Kept in settings.json under "controls" by action name with SDL's key names ("A", "Space").
#include <SDL_scancode.h>

#include <array>
#include <optional>
#include <string>

namespace hl {

enum class KeyAction { MoveLeft, MoveRight, Fire, NextWeapon, Shield, FlyBomb, BulletTime, BuyBullets, Pause, Count };

class KeyBindings {
  public:
    static constexpr int kCount = static_cast<int>(KeyAction::Count);

    // The name kept in settings.json ("MoveLeft") and the label shown on the settings screen.
    static const char* ActionName(KeyAction action);
    static const char* ActionLabel(KeyAction action);
    static std::optional<KeyAction> ActionFromName(const std::string& name);
    static SDL_Scancode DefaultKey(KeyAction action);
    // The key that always works for the action besides its bound one; SDL_SCANCODE_UNKNOWN when none.
    static SDL_Scancode FixedKey(KeyAction action);
    // SDL's name of a key ("A", "Left", "Space"), and back; nothing for a name SDL does not know.
    static std::string KeyName(SDL_Scancode key);
    static std::optional<SDL_Scancode> KeyFromName(const std::string& name);
    // Keys kept for the game itself: Escape (back and pause), F11 (fullscreen), F12 (screenshot).
    static bool IsReservedKey(SDL_Scancode key);

    SDL_Scancode key(KeyAction action) const { return keys_[Index(action)]; }
    // True when `key` (the bound or the fixed one) is held / went down this frame.
    bool Held(KeyAction action) const;
    bool Pressed(KeyAction action) const;

    enum class Outcome { Bound, Swapped, Unchanged, Refused };
    struct Result {
        Outcome outcome = Outcome::Unchanged;
        std::optional<KeyAction> other;  // the action whose key was swapped or which holds the key
        std::string message;             // what the settings screen shows
    };
    // Binds `key` to `action`. A key bound to another action swaps the two; a reserved key, or the
    // fixed key of another action, is refused with a message saying why.
    Result Rebind(KeyAction action, SDL_Scancode key);
    void ResetToDefaults();
    bool IsDefault() const;

  private:
    static int Index(KeyAction action) { return static_cast<int>(action); }
    std::array<SDL_Scancode, kCount> keys_ = Defaults();
    static std::array<SDL_Scancode, kCount> Defaults();
};

}  // namespace hl
