/*
 * Checks a table of key changes and the text names of actions and keys. Each row starts from fresh
 * bindings, makes one change, and compares the outcome, the changed action's key, the other action
 * involved and that action's key. Afterwards each pair of actions is compared, so a shared key
 * shows up even where the row names no other action. The second test changes two bindings, resets
 * them, then sends each action and its default key through its name and back.
 */
#include "progress/KeyBindings.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

using A = KeyAction;
using O = KeyBindings::Outcome;

TEST(KeyBindings, RebindingBindsSwapsOrRefusesWithAReason) {
    struct Case {
        A action;
        SDL_Scancode key;
        O outcome;
        SDL_Scancode actionKeyAfter;
        std::optional<A> other;  // swapped with, or holding the key
        SDL_Scancode otherKeyAfter;
    };
    // The expected keys rest on the defaults: MoveLeft starts on A and MoveRight on D, so giving D
    // to MoveLeft must hand A to MoveRight. In refused rows both keys are the defaults, as nothing
    // may change.
    const Case cases[] = {
        {A::Fire, SDL_SCANCODE_K, O::Bound, SDL_SCANCODE_K, std::nullopt, SDL_SCANCODE_UNKNOWN},
        {A::MoveLeft, SDL_SCANCODE_D, O::Swapped, SDL_SCANCODE_D, A::MoveRight, SDL_SCANCODE_A},
        {A::Pause, SDL_SCANCODE_1, O::Swapped, SDL_SCANCODE_1, A::Shield, SDL_SCANCODE_P},
        {A::Fire, SDL_SCANCODE_J, O::Unchanged, SDL_SCANCODE_J, std::nullopt, SDL_SCANCODE_UNKNOWN},
        // The fixed keys of the arrows and the pad stay with their actions.
        {A::Fire, SDL_SCANCODE_LEFT, O::Refused, SDL_SCANCODE_J, A::MoveLeft, SDL_SCANCODE_A},
        {A::BuyBullets, SDL_SCANCODE_KP_2, O::Refused, SDL_SCANCODE_B, A::FlyBomb, SDL_SCANCODE_2},
        // Keys the game keeps.
        {A::Fire, SDL_SCANCODE_ESCAPE, O::Refused, SDL_SCANCODE_J, std::nullopt, SDL_SCANCODE_UNKNOWN},
        {A::Fire, SDL_SCANCODE_F11, O::Refused, SDL_SCANCODE_J, std::nullopt, SDL_SCANCODE_UNKNOWN},
        {A::Fire, SDL_SCANCODE_UNKNOWN, O::Refused, SDL_SCANCODE_J, std::nullopt, SDL_SCANCODE_UNKNOWN},
        // Its own fixed key is no conflict.
        {A::Fire, SDL_SCANCODE_SPACE, O::Bound, SDL_SCANCODE_SPACE, std::nullopt, SDL_SCANCODE_UNKNOWN},
    };
    for (const Case& c : cases) {
        KeyBindings keys;
        const auto r = keys.Rebind(c.action, c.key);
        const std::string what = std::string(KeyBindings::ActionName(c.action)) + " <- " + KeyBindings::KeyName(c.key);
        EXPECT_EQ(r.outcome, c.outcome) << what;
        EXPECT_EQ(keys.key(c.action), c.actionKeyAfter) << what;
        EXPECT_EQ(r.other, c.other) << what;
        // Reading an empty optional is undefined, so otherKeyAfter counts only in rows that name
        // another action.
        if (c.other) {
            EXPECT_EQ(keys.key(*c.other), c.otherKeyAfter) << what;
        }
        EXPECT_FALSE(r.message.empty()) << what;
        // No two actions ever share a key.
        for (int i = 0; i < KeyBindings::kCount; ++i)
            for (int j = i + 1; j < KeyBindings::kCount; ++j)
                EXPECT_NE(keys.key(static_cast<A>(i)), keys.key(static_cast<A>(j))) << what;
    }
}

TEST(KeyBindings, ResetGivesTheDefaultsAndNamesRoundTrip) {
    KeyBindings keys;
    keys.Rebind(A::Fire, SDL_SCANCODE_K);
    // K is free but D belongs to MoveRight, so the reset has three actions to restore: one bound
    // and two swapped.
    keys.Rebind(A::MoveLeft, SDL_SCANCODE_D);
    EXPECT_FALSE(keys.IsDefault());
    keys.ResetToDefaults();
    EXPECT_TRUE(keys.IsDefault());
    for (int i = 0; i < KeyBindings::kCount; ++i) {
        const auto action = static_cast<A>(i);
        EXPECT_EQ(KeyBindings::ActionFromName(KeyBindings::ActionName(action)), action);
        const SDL_Scancode key = keys.key(action);
        EXPECT_EQ(KeyBindings::KeyFromName(KeyBindings::KeyName(key)), key) << KeyBindings::KeyName(key);
    }
    EXPECT_EQ(KeyBindings::KeyFromName("Keypad 1"), SDL_SCANCODE_KP_1);
    EXPECT_EQ(KeyBindings::KeyFromName("NoSuchKey"), std::nullopt);
    EXPECT_EQ(KeyBindings::KeyFromName(""), std::nullopt);
    EXPECT_EQ(KeyBindings::ActionFromName("Jump"), std::nullopt);
}

}  // namespace
}  // namespace hl
