/*
 * Holds the numbers and flags of one run and tells listeners when they change. A setter stores its
 * value, limited where needed, and then invokes the matching event with what was stored, so
 * listeners receive the limited number. Init rebuilds the state from the save, the model table and
 * the skill table, then adds the selected model's own skill bonuses on top. The timed weapon
 * damage boost runs as a routine that the pause flag holds up.
 */
#include "core/GameData.h"

#include "core/PlayerSelfSkill.h"
#include "data/IDTool.h"
#include "data/ModelData.h"
#include "data/PlayerSkillData.h"
#include "platform/engine/Time.h"
#include "progress/PlayerData.h"

#include <algorithm>

namespace hl {

void GameData::Awake() {
    instance_ = this;
}

void GameData::OnDisable() {
    // The subscribers belong to the scene being torn down.
    ClearChangeEvents();
}

void GameData::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void GameData::ClearChangeEvents() {
    CoinChangeEvnet.Clear();
    JewelChangeEvnet.Clear();
    StarCountChangeEvent.Clear();
    BulletCountChangeEvent.Clear();
    ScoreChangeEvnet.Clear();
    HpChangeEvent.Clear();
    MpChangeEvent.Clear();
    KillCountChangeEvent.Clear();
    KillBossCountChangeEvent.Clear();
    DistanceChangeEvent.Clear();
    BadgeChangeEvent.Clear();
    IsPauseChangeEvent.Clear();
}

void GameData::curScore(float value) {
    _curScore = value;
    ScoreChangeEvnet.Invoke(_curScore);
}

void GameData::curCoin(int value) {
    _curCoin = value;
    CoinChangeEvnet.Invoke(_curCoin);
}

void GameData::curJewel(int value) {
    _curJewel = value;
    JewelChangeEvnet.Invoke(_curJewel);
}

void GameData::curHp(float value) {
    // Only the upper end is limited, so maxHp must be up to date before this is called, and a
    // value below zero is stored and announced as it is.
    _curHp = std::min(value, maxHp);
    HpChangeEvent.Invoke(_curHp);
}

void GameData::curMp(float value) {
    // During the violent state the change is dropped entirely: nothing is stored and no event
    // fires.
    if (isViolentState) return;
    _curMp = std::min(value, maxMp);
    MpChangeEvent.Invoke(_curMp);
}

void GameData::curDistance(float value) {
    _curDistance = value;
    DistanceChangeEvent.Invoke(_curDistance);
}

void GameData::curStarCount(int value) {
    _curStarCount = value;
    StarCountChangeEvent.Invoke(_curStarCount);
}

void GameData::curKillCount(float value) {
    _curKillCount = value;
    KillCountChangeEvent.Invoke(_curKillCount);
}

void GameData::curKillBossCount(float value) {
    _curKillBossCount = value;
    KillBossCountChangeEvent.Invoke(_curKillBossCount);
}

void GameData::curBadge(float value) {
    _curBadge = value;
    BadgeChangeEvent.Invoke(_curBadge);
}

// With unlimited ammunition the argument is ignored and the save is left untouched, so the
// player's real count is not overwritten by the marker value. Otherwise each change is written to
// the save at once, with negatives stored as 0.
void GameData::bulletCount(int value) {
    if (isForeverNoLimitBullet) {
        _bulletCount = kUnlimitedBullets;
    } else {
        _bulletCount = std::max(value, 0);
        PlayerData::Instance().SetItemNum(PlayerData::ItemType::BulletCount, _bulletCount);
    }
    BulletCountChangeEvent.Invoke(_bulletCount);
}

void GameData::IsPause(bool value) {
    isPause = value;
    IsPauseChangeEvent.Invoke(isPause);
}

void GameData::Init() {
    PlayerData& save = PlayerData::Instance();
    const ModelData& models = ModelData::Instance();
    const PlayerSkillData& skills = PlayerSkillData::Instance();

    // Goes through the setter so listeners hear of it; the run stays paused until something calls
    // IsPause(false).
    IsPause(true);
    tryUseWeaponId = 0;
    bulletTimeValue = skills.GetSkillTime(PlayerSkillItemType::BulletTime);
    protectShieldValue = skills.GetSkillTime(PlayerSkillItemType::ProtectShield);
    bulletTime = 1.0f;
    isBulletTime = false;
    isProtectShield = false;
    isFlyBombing = false;

    selectedModelId = save.GetSelectedModel();
    selectedModelLevel = IDTool::GetModelLevel(selectedModelId);
    selectedModelType = IDTool::GetModelType(selectedModelId);

    using Item = PlayerData::ItemType;
    for (Item fruit : {Item::Apple, Item::Banana, Item::Ganoderma, Item::Ginseng, Item::Pear, Item::Grape})
        RewardDictionary[fruit] = 0;

    // Set before curHp, which would otherwise cut the health to the old maximum.
    maxHp = models.GetHP(selectedModelId);
    curHp(maxHp);
    walkSpeed = models.GetSpeed(selectedModelId);
    violentTime = models.GetViolentTime(selectedModelId);

    curMp(0.0f);
    isViolentState = false;

    // Read before the bulletCount call below, whose setter branches on this flag.
    isForeverNoLimitBullet = save.GetForeverNoLimitBullet() == 1;
    isForeverDoubleCoin = save.GetForeverDoubleCoin() != 0;
    bulletCount(isForeverNoLimitBullet ? kUnlimitedBullets : save.GetItemNum(Item::BulletCount));

    PlayerSelfSkill::Instance().Init(selectedModelId);
    // Comes last because the bonuses are added to the base values set above; running it twice
    // without them would add the bonuses twice.
    InitPlayerSelfSkill();
}

void GameData::InitPlayerSelfSkill() {
    const PlayerSelfSkill& skill = PlayerSelfSkill::Instance();
    if (skill.addHpValueFlag) {
        maxHp += skill.addHpValue;
        // Refills to the raised maximum: a base of 100 with a bonus of 20 starts at 120.
        curHp(maxHp);
    }
    if (skill.addSpeedValueFlag) walkSpeed += skill.addSpeedValue;
    if (skill.addBulletTimeValueFlag) bulletTimeValue += skill.addBulletTimeValue;
    if (skill.addProtectShieldValueFlag) protectShieldValue += skill.addProtectShieldValue;
    if (skill.addViolentTimeValueFlag) violentTime += skill.addViolentTimeValue;
}

void GameData::WeaponDamageAdd(float percent, float time) {
    weaponDamageAddition = percent;
    weaponDamageCountTime = time;
    // A new boost replaces the running one. Left alive, the old countdown would reset the new
    // boost when its own time ran out.
    if (damageCountDown_) StopRoutine(damageCountDown_);
    damageCountDown_ = StartRoutine(WeaponDamageCountDown());
}

Routine GameData::WeaponDamageCountDown() {
    float remaining = weaponDamageCountTime;
    if (remaining <= 0.0f) {
        weaponDamageAddition = 1.0f;
        co_return;
    }
    for (;;) {
        co_await NextFrame();
        // Checked before subtracting, so the boost ends one frame after the time is used up: 1 s
        // at 0.25 s a frame reaches zero on the fourth frame and resets to 1.0 on the fifth.
        if (remaining <= 0.0f) {
            weaponDamageAddition = 1.0f;
            co_return;
        }
        // Paused frames still pass but cost no boost time.
        if (isPause) continue;
        remaining -= Time::deltaTime();
    }
}

}  // namespace hl
