#include "app/HeroInput.h"

#include "core/GameData.h"
#include "core/PlayerController.h"
#include "platform/engine/Input.h"

namespace hl {

namespace {

bool Held(SDL_Scancode a, SDL_Scancode b) {
    return Input::GetKey(a) || Input::GetKey(b);
}

}  // namespace

void HeroInput::Update() {
    PlayerController* hero = PlayerController::Instance();
    if (!hero) return;
    GameData* data = GameData::Instance();
    // The hero itself does not look at the pause flag: the buttons are let go while the run is paused
    // (or not yet started), as the on-screen buttons are hidden then.
    const bool live = data && !data->isPause;
    const bool left = live && Held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT);
    const bool right = live && Held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT);
    const bool fire = live && Held(SDL_SCANCODE_J, SDL_SCANCODE_SPACE);
    if (left != left_) hero->SetLeftButtonPressState(left);
    if (right != right_) hero->SetRightButtonPressState(right);
    if (fire != fire_) hero->SetFireButtonPressState(fire);
    left_ = left;
    right_ = right;
    fire_ = fire;
    if (live && (Input::GetKeyDown(SDL_SCANCODE_TAB) || Input::GetKeyDown(SDL_SCANCODE_Q)))
        hero->ChangeUseWeapon(-1);
}

}  // namespace hl
