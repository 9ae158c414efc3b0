/*
 * Injects key events into a running engine and checks the touch flags they set on the player. The
 * fixture puts HeroInput on the same object as PlayerController, and each change of key or pause
 * is followed by one frame before the flags are read.
 */
#include "app/HeroInput.h"

#include "core/GameData.h"
#include "core/PlayerController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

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
    // The key stays down until it is injected again with false, which lets a test hold several
    // keys at once.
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
    // Each key is released before the next is tried: A and LEFT share a flag, so a key left down
    // would hide a dead one.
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
    // No key is injected again here, so the flag can return only from J still being down.
    engine_.RunFrames(1);
    EXPECT_TRUE(hero_->isTouchFire);
}

}  // namespace
}  // namespace hl
