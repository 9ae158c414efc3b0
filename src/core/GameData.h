#pragma once
// The state of one run in the game scene: counters, the hero's health, MP and bullet stock, the hero's
// values for this run, the flags of the timed states and the fruit picked up. Every displayed counter
// raises a change event with its new value. Nothing is saved except the bullet stock, which is a
// persistent stock carried from run to run and written through to the save data on every change.
//
// A restart reloads the game scene, so every run starts from a fresh instance.
#include "core/OrderedItemCounts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

#include <vector>

namespace hl {

class GameData : public Component {
  public:
    template <typename T>
    using DataChangeHandle = Event<T>;

    // The one instance of the running game scene; nullptr when there is none.
    static GameData* Instance() { return instance_; }

    DataChangeHandle<int> CoinChangeEvnet;
    DataChangeHandle<int> JewelChangeEvnet;
    DataChangeHandle<int> StarCountChangeEvent;
    DataChangeHandle<int> BulletCountChangeEvent;
    DataChangeHandle<float> ScoreChangeEvnet;
    DataChangeHandle<float> HpChangeEvent;
    DataChangeHandle<float> MpChangeEvent;
    DataChangeHandle<float> KillCountChangeEvent;
    DataChangeHandle<float> KillBossCountChangeEvent;
    DataChangeHandle<float> DistanceChangeEvent;
    DataChangeHandle<float> BadgeChangeEvent;
    DataChangeHandle<bool> IsPauseChangeEvent;

    // Counters: the getter reads the field, the setter stores and raises the counter's event.
    float curScore() const { return _curScore; }
    void curScore(float value);
    int curCoin() const { return _curCoin; }
    void curCoin(int value);
    int curJewel() const { return _curJewel; }
    void curJewel(int value);
    // Capped at maxHp; no lower clamp (0 or less is the hero's death).
    float curHp() const { return _curHp; }
    void curHp(float value);
    // Capped at maxMp; frozen (no store, no event) during the violent state.
    float curMp() const { return _curMp; }
    void curMp(float value);
    float curDistance() const { return _curDistance; }
    void curDistance(float value);
    int curStarCount() const { return _curStarCount; }
    void curStarCount(int value);
    float curKillCount() const { return _curKillCount; }
    void curKillCount(float value);
    float curKillBossCount() const { return _curKillBossCount; }
    void curKillBossCount(float value);
    float curBadge() const { return _curBadge; }
    void curBadge(float value);
    // 999999 for good with unlimited bullets (the save data is left alone); otherwise at least 0 and
    // written to the save data as the item BulletCount.
    int bulletCount() const { return _bulletCount; }
    void bulletCount(int value);
    // Raises IsPauseChangeEvent even when the value does not change.
    bool IsPause() const { return isPause; }
    void IsPause(bool value);
    bool IsBulletTime() const { return isBulletTime; }
    void IsBulletTime(bool value) { isBulletTime = value; }
    bool IsProtectShield() const { return isProtectShield; }
    void IsProtectShield(bool value) { isProtectShield = value; }

    // Fields behind the flag properties; a win writes isPause directly so that no pause event is raised.
    bool isPause = false;
    bool isBulletTime = false;
    bool isProtectShield = false;

    float maxHp = 100.0f;
    float maxMp = 100.0f;
    float walkSpeed = 0.3f;
    float weaponDamageAddition = 1.0f;
    float weaponDamageCountTime = 0.0f;
    int curUseWeaponId = 0;
    int tryUseWeaponId = 0;
    bool isForeverNoLimitBullet = false;
    bool isForeverDoubleCoin = false;  // every enemy pays double (read once per run)
    bool isViolentState = false;
    float violentTime = 10.0f;
    bool isFlyBombing = false;
    int selectedModelId = 0;
    int selectedModelLevel = 0;
    int selectedModelType = 0;
    OrderedItemCounts RewardDictionary;
    std::vector<int> completeMissionIdList;
    int pickupCounts[9] = {};  // pickups collected in the run, by PropKind (combat/PropObs.h)
    bool IsWin = false;
    float protectShieldValue = 15.0f;
    float bulletTimeValue = 15.0f;
    float bulletTime = 1.0f;

    static constexpr int kUnlimitedBullets = 999999;

    // Prepares the run from the tables and the save data; once at scene start, before the hero is built.
    void Init();
    // Adds the character's level bonuses to this run's values.
    void InitPlayerSelfSkill();
    // Every shot's damage times `percent` for `time` seconds of unpaused play; a new boost replaces the
    // running one and restarts its time.
    void WeaponDamageAdd(float percent, float time);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    Routine WeaponDamageCountDown();
    void ClearChangeEvents();

    float _curScore = 0.0f;
    int _curCoin = 0;
    int _curJewel = 0;
    float _curHp = 0.0f;
    float _curMp = 0.0f;
    float _curDistance = 0.0f;
    int _curStarCount = 0;
    float _curKillCount = 0.0f;
    float _curKillBossCount = 0.0f;
    float _curBadge = 0.0f;
    int _bulletCount = 0;

    RoutineId damageCountDown_ = 0;

    static inline GameData* instance_ = nullptr;
};

}  // namespace hl
