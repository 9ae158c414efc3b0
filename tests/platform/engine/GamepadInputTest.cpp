/*
 * Feeds hand-built SDL controller events to GamepadInput and checks the keyboard scancodes it
 * passes to a sink callback. Button and Axis fill in just the event fields these tests need, and
 * the sinks append (key, down) pairs, so order and number of key changes are compared together.
 * The plain button table is checked through the static KeyFor, while what a pad remembers between
 * events is checked through HandleEvent.
 */
#include "platform/engine/GamepadInput.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace hl {
namespace {

using Keys = std::vector<std::pair<SDL_Scancode, bool>>;

SDL_Event Button(Uint32 type, SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}
SDL_Event Axis(SDL_GameControllerAxis a, float v) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    // SDL axis values are signed 16-bit, so v runs from -1 to 1; 0.6 becomes 19660.
    e.caxis.value = static_cast<Sint16>(v * 32767.0f);
    return e;
}

TEST(GamepadInputTest, ButtonsPressTheKeysOfTheScreenInFront) {
    struct Case {
        SDL_GameControllerButton button;
        bool menu;
        SDL_Scancode key;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, true, SDL_SCANCODE_SPACE},   {SDL_CONTROLLER_BUTTON_A, false, SDL_SCANCODE_SPACE},
        {SDL_CONTROLLER_BUTTON_B, true, SDL_SCANCODE_ESCAPE},  {SDL_CONTROLLER_BUTTON_B, false, SDL_SCANCODE_KP_3},
        {SDL_CONTROLLER_BUTTON_X, false, SDL_SCANCODE_KP_1},   {SDL_CONTROLLER_BUTTON_Y, false, SDL_SCANCODE_KP_2},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false, SDL_SCANCODE_TAB},
        {SDL_CONTROLLER_BUTTON_START, false, SDL_SCANCODE_ESCAPE},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, true, SDL_SCANCODE_UP},
    };
    for (const Case& c : cases) EXPECT_EQ(GamepadInput::KeyFor(c.button, c.menu), c.key) << int(c.button);
}

TEST(GamepadInputTest, AButtonIsReleasedAsTheKeyItWasPressedAs) {
    GamepadInput pads;
    Keys keys;
    auto sink = [&](SDL_Scancode k, bool down) { keys.emplace_back(k, down); };
    EXPECT_TRUE(pads.HandleEvent(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B), sink, true));
    // The dialog closed while B was held: the release still lets go of Escape, not of item 3.
    pads.HandleEvent(Button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B), sink, false);
    EXPECT_EQ(keys, (Keys{{SDL_SCANCODE_ESCAPE, true}, {SDL_SCANCODE_ESCAPE, false}}));
    // The return value tells whether the event was taken: the controller button above gives true,
    // a keyboard event gives false.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(pads.HandleEvent(key, sink, true));
}

TEST(GamepadInputTest, TheStickPressesArrowsWithoutChatterAtTheThreshold) {
    GamepadInput pads;
    Keys keys;
    auto sink = [&](SDL_Scancode k, bool down) { keys.emplace_back(k, down); };
    // The values cross 0.5 back and forth on purpose. With one threshold there, 0.6, 0.45, 0.55
    // and 0.3 would press and release Right twice; the single pair expected below needs a lower
    // level for release than for press.
    for (float v : {0.2f, 0.6f, 0.45f, 0.55f, 0.3f, -0.7f, 0.0f})
        pads.HandleEvent(Axis(SDL_CONTROLLER_AXIS_LEFTX, v), sink, false);
    EXPECT_EQ(keys, (Keys{{SDL_SCANCODE_RIGHT, true},
                          {SDL_SCANCODE_RIGHT, false},
                          {SDL_SCANCODE_LEFT, true},
                          {SDL_SCANCODE_LEFT, false}}));
}

}  // namespace
}  // namespace hl
