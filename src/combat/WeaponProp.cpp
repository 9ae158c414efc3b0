#include "combat/WeaponProp.h"

#include "core/GameData.h"
#include "core/PlayerController.h"
#include "platform/audio/AudioManger.h"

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
    if (data->bulletCount() < kLeastBullets) data->bulletCount(kLeastBullets);
}

}  // namespace hl
