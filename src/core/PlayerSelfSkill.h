#pragma once
// The level bonuses of the character played: two per character type, one from its mid level and one at
// its maximum level. Worked out once at run start; the run reads the flags and values where they apply.
#include "data/SingletonBase.h"

namespace hl {

class PlayerSelfSkill : public SingletonBase<PlayerSelfSkill> {
  public:
    float addScoreRate = 0.0f;
    float addHpValue = 0.0f;
    float addSpeedValue = 0.0f;
    float addBulletTimeValue = 0.0f;
    float addCoinRate = 0.0f;
    float addBloodBottleRate = 0.0f;
    float addProtectShieldValue = 0.0f;
    float addMpValue = 0.0f;
    float addViolentTimeValue = 0.0f;

    bool addScoreRateFlag = false;
    bool addHpValueFlag = false;
    bool addSpeedValueFlag = false;
    bool addBulletTimeValueFlag = false;
    bool addCoinRateFlag = false;
    bool addBloodBottleRateFlag = false;
    bool addProtectShieldValueFlag = false;
    bool addMpValueFlag = false;
    bool addViolentTimeValueFlag = false;

    // For the character selected in the save data.
    void Init();
    // For a character id (type x 100 + level).
    void Init(int modelId);
    // Clears all nine flags.
    void Reset();
};

}  // namespace hl
