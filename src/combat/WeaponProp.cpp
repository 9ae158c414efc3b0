#include "combat/WeaponProp.h"

#include "core/GameData.h"
#include "core/PlayerController.h"
#include "platform/audio/AudioManger.h"

#include <algorithm>

namespace hl {

namespace {

constexpr int kLeastBullets = 130;

}  // namespace

void WeaponProp::GetItem() {
    if (!Collect()) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::GetArm);
    GameData* data = GameData::Instance();
    data->tryUseWeaponId = id;
    // The hero ignores the change during the violent state; the bullets come all the same.
    if (PlayerController* hero = PlayerController::Instance()) hero->ChangeUseWeapon(id);
    // Set even when the stock stays, so the HUD shows the new gun's count rather than the pistol's sign.
    data->bulletCount(std::max(data->bulletCount(), kLeastBullets));
}

}  // namespace hl
