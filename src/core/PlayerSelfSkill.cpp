/*
 * Turns a character id into at most two bonuses for the run. The type picks which two fields can
 * be filled, and the level decides whether each is granted. Init clears the flags of the previous
 * character first, then Grant sets a flag and its value together.
 */
#include "core/PlayerSelfSkill.h"

#include "data/IDTool.h"
#include "data/ModelData.h"
#include "platform/engine/Log.h"
#include "progress/PlayerData.h"

namespace hl {

namespace {

void Grant(bool reached, bool& flag, float& value, float amount) {
    if (!reached) return;
    flag = true;
    value = amount;
}

}  // namespace

void PlayerSelfSkill::Init() {
    Init(PlayerData::Instance().GetSelectedModel());
}

void PlayerSelfSkill::Init(int modelId) {
    Reset();
    const ModelData& table = ModelData::Instance();
    // For id 305 the type is 3 and the level 5; with a mid level of 5 and a maximum of 10, only
    // the coin rate is granted.
    const int level = IDTool::GetModelLevel(modelId);
    const int type = IDTool::GetModelType(modelId);
    const bool mid = level >= table.GetMidLevel(modelId);
    const bool max = level >= table.GetMaxLevel(modelId);
    const float midValue = mid ? table.GetMidLevelSkillValue(modelId) : 0.0f;
    const float maxValue = max ? table.GetMaxLevelSkillValue(modelId) : 0.0f;
    switch (type) {
        case 1:
            Grant(mid, addScoreRateFlag, addScoreRate, midValue);
            Grant(max, addHpValueFlag, addHpValue, maxValue);
            break;
        case 2:
            Grant(mid, addSpeedValueFlag, addSpeedValue, midValue);
            Grant(max, addBulletTimeValueFlag, addBulletTimeValue, maxValue);
            break;
        case 3:
            Grant(mid, addCoinRateFlag, addCoinRate, midValue);
            Grant(max, addBloodBottleRateFlag, addBloodBottleRate, maxValue);
            break;
        case 4:
            // Health comes at mid level here but at maximum level for type 1; they can share one
            // field because a call handles a single type.
            Grant(mid, addHpValueFlag, addHpValue, midValue);
            Grant(max, addProtectShieldValueFlag, addProtectShieldValue, maxValue);
            break;
        case 5:
            Grant(mid, addMpValueFlag, addMpValue, midValue);
            Grant(max, addViolentTimeValueFlag, addViolentTimeValue, maxValue);
            break;
        default:
            Log::Warning("PlayerSelfSkill: character {} is of no known type; no level bonus", modelId);
            break;
    }
}

// Only the flags are cleared: a value keeps the last number granted, so it counts only while its
// flag is true.
void PlayerSelfSkill::Reset() {
    addScoreRateFlag = false;
    addHpValueFlag = false;
    addSpeedValueFlag = false;
    addBulletTimeValueFlag = false;
    addCoinRateFlag = false;
    addBloodBottleRateFlag = false;
    addProtectShieldValueFlag = false;
    addMpValueFlag = false;
    addViolentTimeValueFlag = false;
}

}  // namespace hl
