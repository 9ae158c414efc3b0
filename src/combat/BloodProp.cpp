/*
 * Raises current health by a share of the maximum once Collect accepts the bottle.
 */
#include "combat/BloodProp.h"

#include "core/GameData.h"
#include "core/PlayerSelfSkill.h"
#include "platform/audio/AudioManger.h"

namespace hl {

namespace {

constexpr float kHealShare = 0.3f;

}  // namespace

void BloodProp::GetItem() {
    if (!Collect()) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::BloodBottle);
    GameData* data = GameData::Instance();
    const PlayerSelfSkill& skill = PlayerSelfSkill::Instance();
    float heal = data->maxHp * kHealShare;
    // The bonus scales the heal: a maxHp of 200 gives 60, and a rate of 0.5 makes that 90.
    if (skill.addBloodBottleRateFlag) heal *= 1.0f + skill.addBloodBottleRate;
    data->curHp(data->curHp() + heal);
}

}  // namespace hl
