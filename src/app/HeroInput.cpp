#include "app/HeroInput.h"

#include "combat/Weapon.h"
#include "combat/WeaponManage.h"
#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"
#include "core/PlayerController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "progress/GameOptions.h"

namespace hl {

namespace {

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
    // The keys are read from the options each frame, so a rebinding takes hold at once.
    const KeyBindings& keys = GameOptions::Instance().keys;
    const bool left = live && keys.Held(KeyAction::MoveLeft);
    const bool right = live && keys.Held(KeyAction::MoveRight);
    const bool fire = live && keys.Held(KeyAction::Fire);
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
    if (keys.Pressed(KeyAction::NextWeapon)) hero->ChangeUseWeapon(-1);
    GamePlayerUIControllor* hud = Hud();
    if (!hud) return;
    if (keys.Pressed(KeyAction::Shield)) hud->ProtectShieldOnClick();
    if (keys.Pressed(KeyAction::FlyBomb)) hud->FlyBombOnClick();
    if (keys.Pressed(KeyAction::BulletTime)) hud->BulletTimeOnClick();
    if (keys.Pressed(KeyAction::BuyBullets)) hud->BuyBulletOnClick();
    if (keys.Pressed(KeyAction::Pause)) hud->PuaseButtonOnClick();
}

}  // namespace hl
