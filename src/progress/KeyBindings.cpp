/*
 * Maps each action to two keys: a rebindable one held in keys_ and a fixed one from the kActions
 * table. Held and Pressed ask Input about both, while Rebind changes only the first. The table
 * also supplies names, labels and defaults, all looked up by the action's number, so its rows must
 * stay in KeyAction order.
 */
#include "progress/KeyBindings.h"

#include "platform/engine/Input.h"

#include <SDL_keyboard.h>

namespace hl {

namespace {

struct ActionInfo {
    const char* name;
    const char* label;
    SDL_Scancode defaultKey;
    SDL_Scancode fixedKey;
};

// In KeyAction order.
constexpr std::array<ActionInfo, KeyBindings::kCount> kActions{{
    {"MoveLeft", "向左移动", SDL_SCANCODE_A, SDL_SCANCODE_LEFT},
    {"MoveRight", "向右移动", SDL_SCANCODE_D, SDL_SCANCODE_RIGHT},
    {"Fire", "开火", SDL_SCANCODE_J, SDL_SCANCODE_SPACE},
    {"NextWeapon", "切换武器", SDL_SCANCODE_Q, SDL_SCANCODE_TAB},
    {"Shield", "护盾", SDL_SCANCODE_1, SDL_SCANCODE_KP_1},
    {"FlyBomb", "轰炸", SDL_SCANCODE_2, SDL_SCANCODE_KP_2},
    {"BulletTime", "子弹时间", SDL_SCANCODE_3, SDL_SCANCODE_KP_3},
    {"BuyBullets", "购买子弹", SDL_SCANCODE_B, SDL_SCANCODE_UNKNOWN},
    {"Pause", "暂停", SDL_SCANCODE_P, SDL_SCANCODE_UNKNOWN},
}};

// KeyAction::Count is not an action and would index past the table.
const ActionInfo& Info(KeyAction action) {
    return kActions[static_cast<size_t>(action)];
}

}  // namespace

const char* KeyBindings::ActionName(KeyAction action) {
    return Info(action).name;
}
const char* KeyBindings::ActionLabel(KeyAction action) {
    return Info(action).label;
}
SDL_Scancode KeyBindings::DefaultKey(KeyAction action) {
    return Info(action).defaultKey;
}
SDL_Scancode KeyBindings::FixedKey(KeyAction action) {
    return Info(action).fixedKey;
}

std::optional<KeyAction> KeyBindings::ActionFromName(const std::string& name) {
    for (int i = 0; i < kCount; ++i)
        if (name == kActions[static_cast<size_t>(i)].name) return static_cast<KeyAction>(i);
    return std::nullopt;
}

std::array<SDL_Scancode, KeyBindings::kCount> KeyBindings::Defaults() {
    std::array<SDL_Scancode, kCount> keys{};
    for (int i = 0; i < kCount; ++i) keys[static_cast<size_t>(i)] = kActions[static_cast<size_t>(i)].defaultKey;
    return keys;
}

std::string KeyBindings::KeyName(SDL_Scancode key) {
    const char* name = SDL_GetScancodeName(key);
    return name ? name : "";
}

// SDL answers an unknown name with SDL_SCANCODE_UNKNOWN, which the range check turns into nothing.
std::optional<SDL_Scancode> KeyBindings::KeyFromName(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES) return std::nullopt;
    return key;
}

// Codes outside SDL's range count as reserved too, so Rebind cannot leave an action without a real
// key.
bool KeyBindings::IsReservedKey(SDL_Scancode key) {
    return key == SDL_SCANCODE_ESCAPE || key == SDL_SCANCODE_AC_BACK || key == SDL_SCANCODE_F11 ||
           key == SDL_SCANCODE_F12 || key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES;
}

// An action without a fixed key has SDL_SCANCODE_UNKNOWN there, which must not be asked about as
// if it were a key.
bool KeyBindings::Held(KeyAction action) const {
    const SDL_Scancode fixed = FixedKey(action);
    return Input::GetKey(key(action)) || (fixed != SDL_SCANCODE_UNKNOWN && Input::GetKey(fixed));
}

bool KeyBindings::Pressed(KeyAction action) const {
    const SDL_Scancode fixed = FixedKey(action);
    return Input::GetKeyDown(key(action)) || (fixed != SDL_SCANCODE_UNKNOWN && Input::GetKeyDown(fixed));
}

// Both refusals come before any change, so a refused request leaves keys_ as it was. The result
// starts as Unchanged, which is what the same-key case returns.
KeyBindings::Result KeyBindings::Rebind(KeyAction action, SDL_Scancode newKey) {
    Result r;
    if (IsReservedKey(newKey)) {
        r.outcome = Outcome::Refused;
        r.message = KeyName(newKey) + " 键由游戏保留，不能绑定";
        return r;
    }
    // Only the fixed keys of other actions are refused; an action may take its own, as when
    // MoveLeft is bound to the left arrow.
    for (int i = 0; i < kCount; ++i) {
        const auto other = static_cast<KeyAction>(i);
        if (other != action && FixedKey(other) == newKey) {
            r.outcome = Outcome::Refused;
            r.other = other;
            r.message = KeyName(newKey) + " 键固定用于" + ActionLabel(other) + "，不能绑定";
            return r;
        }
    }
    SDL_Scancode& mine = keys_[static_cast<size_t>(Index(action))];
    if (mine == newKey) {
        r.message = KeyName(newKey) + " 键未改变";
        return r;
    }
    // Swapping keeps every bound key unique, as the defaults are. With the defaults in place,
    // giving Fire the key Q hands J to NextWeapon. The other action must receive the old key
    // before mine is overwritten.
    for (int i = 0; i < kCount; ++i) {
        const auto other = static_cast<KeyAction>(i);
        if (other != action && key(other) == newKey) {
            keys_[static_cast<size_t>(i)] = mine;
            mine = newKey;
            r.outcome = Outcome::Swapped;
            r.other = other;
            r.message = std::string(ActionLabel(action)) + "与" + ActionLabel(other) + "交换了按键";
            return r;
        }
    }
    mine = newKey;
    r.outcome = Outcome::Bound;
    r.message = std::string(ActionLabel(action)) + "：" + KeyName(newKey);
    return r;
}

void KeyBindings::ResetToDefaults() {
    keys_ = Defaults();
}

bool KeyBindings::IsDefault() const {
    return keys_ == Defaults();
}

}  // namespace hl
