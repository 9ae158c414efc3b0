/*
 * Adds one to the run's badge count, but not when Collect refuses, so a refused pickup stays
 * silent too.
 */
#include "combat/BadgeProp.h"

#include "core/GameData.h"
#include "platform/audio/AudioManger.h"

namespace hl {

void BadgeProp::GetItem() {
    if (!Collect()) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::BloodBottle);
    GameData* data = GameData::Instance();
    data->curBadge(data->curBadge() + 1.0f);
}

}  // namespace hl
