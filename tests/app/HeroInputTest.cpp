/*
 * Checks that keyboard keys reach the hero's touch flags through HeroInput, in a small engine
 * holding just a run object and a hero. Each test injects key states, lets a frame pass so the
 * components can act on them, and then reads the flags on PlayerController. Pausing and rebinding
 * go through the shared GameData and GameOptions state that the input has to follow.
 */
#include "app/HeroInput.h"

#include "core/GameData.h"
#include "core/PlayerController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "progress/GameOptions.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

class HeroInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data_ = GameObject::Create("Run")->AddComponent<GameData>();
        GameObject* hero = GameObject::Create("Player");
        hero_ = hero->AddComponent<PlayerController>();
        hero->AddComponent<HeroInput>();
        data_->isPause = false;
    }
    // Injecting a key changes no flag by itself; the frame run here lets HeroInput pass it on.
    void Hold(SDL_Scancode key, bool down) {
        engine_.input().InjectKey(key, down);
        engine_.RunFrames(1);
    }

    Engine engine_;
    GameData* data_ = nullptr;
    PlayerController* hero_ = nullptr;
};

TEST_F(HeroInputTest, KeysHoldTheHerosButtons) {
    struct Case {
        SDL_Scancode key;
        // A pointer to member, so that a row can name the flag its key must set.
        bool PlayerController::*held;
    };
    const Case cases[] = {
        {SDL_SCANCODE_A, &PlayerController::isTouchLeft},
        {SDL_SCANCODE_LEFT, &PlayerController::isTouchLeft},
        {SDL_SCANCODE_D, &PlayerController::isTouchRight},
        {SDL_SCANCODE_RIGHT, &PlayerController::isTouchRight},
        {SDL_SCANCODE_J, &PlayerController::isTouchFire},
        {SDL_SCANCODE_SPACE, &PlayerController::isTouchFire},
    };
    // Each key is released before the next is tried. Two keys share each flag, so one left down
    // would hide a failure of the other.
    for (const Case& c : cases) {
        Hold(c.key, true);
        EXPECT_TRUE(hero_->*c.held) << SDL_GetScancodeName(c.key);
        Hold(c.key, false);
        EXPECT_FALSE(hero_->*c.held) << SDL_GetScancodeName(c.key);
    }
}

TEST_F(HeroInputTest, APauseLetsGoOfEveryButton) {
    Hold(SDL_SCANCODE_D, true);
    Hold(SDL_SCANCODE_J, true);
    ASSERT_TRUE(hero_->isTouchRight && hero_->isTouchFire);
    data_->isPause = true;
    engine_.RunFrames(1);
    EXPECT_FALSE(hero_->isTouchRight);
    EXPECT_FALSE(hero_->isTouchFire);
    // Keys still held take hold again when the run goes on.
    data_->isPause = false;
    engine_.RunFrames(1);
    EXPECT_TRUE(hero_->isTouchFire);
}

TEST_F(HeroInputTest, AReboundKeyDrivesTheHeroAndTheOldOneNoLonger) {
    KeyBindings& keys = GameOptions::Instance().keys;
    // The bindings are shared by the whole process. The destructor restores them even when an
    // ASSERT leaves the test early.
    struct Restore {
        ~Restore() { GameOptions::Instance().keys.ResetToDefaults(); }
    } restore;
    // MoveRight leaves D first, so D is free when Fire takes it and both calls report Bound.
    ASSERT_EQ(keys.Rebind(KeyAction::MoveRight, SDL_SCANCODE_L).outcome, KeyBindings::Outcome::Bound);
    ASSERT_EQ(keys.Rebind(KeyAction::Fire, SDL_SCANCODE_D).outcome, KeyBindings::Outcome::Bound);
    struct Case {
        SDL_Scancode key;
        bool right, fire;
    };
    const Case cases[] = {
        {SDL_SCANCODE_L, true, false},      // the new key
        {SDL_SCANCODE_D, false, true},      // the old one now fires
        {SDL_SCANCODE_RIGHT, true, false},  // the arrow (and the pad) stay
        {SDL_SCANCODE_J, false, false},     // fire's old key does nothing
    };
    for (const Case& c : cases) {
        Hold(c.key, true);
        // Both flags are checked for each key, so a key that still drives its old button as well
        // fails.
        EXPECT_EQ(hero_->isTouchRight, c.right) << SDL_GetScancodeName(c.key);
        EXPECT_EQ(hero_->isTouchFire, c.fire) << SDL_GetScancodeName(c.key);
        Hold(c.key, false);
    }
}

}  // namespace
}  // namespace hl
