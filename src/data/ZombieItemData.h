#pragma once
// The enemies: one row per enemy kind and strength, read when an enemy is set up.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class ZombieItemData : public TableBase<ZombieItemData> {
  public:
    ZombieItemData() : TableBase("Data/ZombieItemData") {}

    // The text of the ItemId column, a cell of its own beside the row id passed in.
    std::string GetItemId(int Id) const { return GetText("ItemId", Id); }
    std::string GetEditName(int Id) const { return GetText("EditName", Id); }
    std::string GetPrefableName(int Id) const { return GetText("PrefableName", Id); }
    int GetMonLv(int Id) const { return GetInt("MonLv", Id); }
    // A ZombieType name ("zombie", "vortBoss", ...).
    std::string GetMonType(int Id) const { return GetText("MonType", Id); }
    float GetHP(int Id) const { return GetFloat("HP", Id); }
    float GetDamage(int Id) const { return GetFloat("Damage", Id); }
    float GetCoolTime(int Id) const { return GetFloat("CoolTime", Id); }
    float GetMoveSpeed(int Id) const { return GetFloat("MoveSpeed", Id); }
    int GetAddMp(int Id) const { return GetInt("AddMp", Id); }
    int GetAddCoin(int Id) const { return GetInt("AddCoin", Id); }
    int GetAddJewel(int Id) const { return GetInt("AddJewel", Id); }
    int GetAddScore(int Id) const { return GetInt("AddScore", Id); }
    float GetAddCoinRate(int Id) const { return GetFloat("AddCoinRate", Id); }
    float GetAddJewelRate(int Id) const { return GetFloat("AddJewelRate", Id); }
    // Ids separated by '|', such as "3|5"; empty when the enemy has no drop of this sort.
    std::string GetDropFruitArr(int Id) const { return GetText("DropFruitArr", Id); }
    // Rates separated by '|', as many as there are ids in DropFruitArr; both lists have to be
    // edited together.
    std::string GetDropFruitRateArr(int Id) const { return GetText("DropFruitRateArr", Id); }
    std::string GetDropPropArr(int Id) const { return GetText("DropPropArr", Id); }
    std::string GetDropPropRateArr(int Id) const { return GetText("DropPropRateArr", Id); }
    float GetFlyBombDamagePercent(int Id) const { return GetFloat("FlyBombDamagePercent", Id); }
    float GetAttackRange(int Id) const { return GetFloat("AttackRange", Id); }
    // The span views a constant array with static lifetime, so it stays valid after the table
    // object is gone.
    std::span<const ColumnSpec> Columns() const override;
    // Besides the columns: each drop id list is as long as its rate list, every chance and share within
    // 0..1, health, cool-down and reach above 0, damage, speed and gains not below 0.
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace hl
