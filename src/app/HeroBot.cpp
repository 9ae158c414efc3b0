#include "app/HeroBot.h"

#include "core/GameData.h"
#include "core/PlayerController.h"

namespace hl {

bool HeroBot::enabled = false;

void HeroBot::Update() {
    PlayerController* hero = PlayerController::Instance();
    GameData* data = GameData::Instance();
    if (!enabled || !hero || !data || data->isPause) return;
    if (!hero->isTouchRight) hero->SetRightButtonPressState(true);
    // A gun that fires once per press needs the button let go: release on the frame after the press
    // was used up.
    if (hero->isTouchFire && hero->hasFireInThisClick)
        hero->SetFireButtonPressState(false);
    else if (!hero->isTouchFire)
        hero->SetFireButtonPressState(true);
}

}  // namespace hl
