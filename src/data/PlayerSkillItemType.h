#pragma once
// The three in-run items; their values are the row ids of PlayerSkillData.
namespace hl {

enum class PlayerSkillItemType { ProtectShield = 1, FlyBomb = 2, BulletTime = 3 };

}  // namespace hl
