#include "app/HeroInput.h"

#include "combat/Weapon.h"
#include "combat/WeaponManage.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/PlayerController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"

namespace hl {

namespace {

bool Held(SDL_Scancode a, SDL_Scancode b) {
    return Input::GetKey(a) || Input::GetKey(b);
}

// The HUD while it is up; keys fall back to the hero's buttons without one.
GamePlayerUIControllor* Hud() {
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance();
    return hud && hud->gameObject()->activeInHierarchy() ? hud : nullptr;
}

}  // namespace

void HeroInput::Load(const Fields& fields) {
    fields.Get("repeatFireWhileHeld", repeatFireWhileHeld);
}

void HeroInput::SetLeft(bool down) {
    if (GamePlayerUIControllor* hud = Hud()) {
        if (down)
            hud->LeftButtonOnDown();
        else
            hud->LeftButtonOnUp();
    } else if (PlayerController* hero = PlayerController::Instance()) {
        hero->SetLeftButtonPressState(down);
    }
}

void HeroInput::SetRight(bool down) {
    if (GamePlayerUIControllor* hud = Hud()) {
        if (down)
            hud->RightButtonOnDown();
        else
            hud->RightButtonOnUp();
    } else if (PlayerController* hero = PlayerController::Instance()) {
        hero->SetRightButtonPressState(down);
    }
}

void HeroInput::SetFire(bool down) {
    if (GamePlayerUIControllor* hud = Hud()) {
        if (down)
            hud->FireButtonOnDown();
        else
            hud->FireButtonOnUp();
    } else if (PlayerController* hero = PlayerController::Instance()) {
        hero->SetFireButtonPressState(down);
    }
}

void HeroInput::RepeatFire() {
    PlayerController* hero = PlayerController::Instance();
    // The press is spent (a gun that fires once per press has shot): press again once every gun of
    // the set has cooled down, so the next shot comes exactly at the cool-down.
    if (!hero || !hero->hasFireInThisClick || !hero->curUseWeapon) return;
    for (const Weapon* gun : hero->curUseWeapon->weaponList)
        if (gun && gun->coolTimeCount > 0.0f) return;
    SetFire(true);
}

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
    if (left != left_) SetLeft(left);
    if (right != right_) SetRight(right);
    if (fire != fire_)
        SetFire(fire);
    else if (fire && repeatFireWhileHeld)
        RepeatFire();
    left_ = left;
    right_ = right;
    fire_ = fire;
    if (!live) return;
    if (Input::GetKeyDown(SDL_SCANCODE_TAB) || Input::GetKeyDown(SDL_SCANCODE_Q)) hero->ChangeUseWeapon(-1);
    GamePlayerUIControllor* hud = Hud();
    if (!hud) return;
    if (Input::GetKeyDown(SDL_SCANCODE_1)) hud->ProtectShieldOnClick();
    if (Input::GetKeyDown(SDL_SCANCODE_2)) hud->FlyBombOnClick();
    if (Input::GetKeyDown(SDL_SCANCODE_3)) hud->BulletTimeOnClick();
    if (Input::GetKeyDown(SDL_SCANCODE_B)) hud->BuyBulletOnClick();
    if (Input::GetKeyDown(SDL_SCANCODE_P)) hud->PuaseButtonOnClick();
}

}  // namespace hl
