#pragma once
// The weapons: one row per weapon type and level, id = type x 100 + level (101 is the first pistol).
// Columns that describe the type as a whole (names, texts, icon, unlock price, maxLevel, IsShow) are kept
// on the type's level-1 row only and are read from there whatever level is asked for; the numbers of a
// level (damage, cool-down, templates, prices) are read from the level's own row.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class WeaponData : public TableBase<WeaponData> {
  public:
    WeaponData() : TableBase("Data/WeaponData") {}

    // Type x 100 + 1: the row that holds the type-wide columns.
    static int GetLevelOneId(int id);

    // Read from the level-1 row.
    std::string GetWeaponName(int id) const { return GetText("weaponName", GetLevelOneId(id)); }
    std::string GetWeaponItemName(int id) const { return GetText("weaponItemName", GetLevelOneId(id)); }
    std::string GetWeaponInfo(int id) const { return GetText("weaponInfo", GetLevelOneId(id)); }
    int GetMaxLevel(int id) const { return GetInt("maxLevel", GetLevelOneId(id)); }
    int GetZhaohuanCost(int id) const { return GetInt("zhaohuanCost", GetLevelOneId(id)); }
    std::string GetZhaohuanCostType(int id) const { return GetText("zhaohuanCostType", GetLevelOneId(id)); }
    std::string GetDesc(int id) const { return GetText("Desc", GetLevelOneId(id)); }
    // Read when the HUD swaps its gun icon mid-run: no copy.
    const std::string& GetSpriteName(int id) const { return GetTextRef("spriteName", GetLevelOneId(id)); }
    bool GetIsShow(int id) const { return GetBool("IsShow", GetLevelOneId(id)); }

    // Read from the row of the id itself.
    // Template of the weapon set, spawned from "WeaponPool".
    std::string GetPrefabName(int id) const { return GetText("weaponPrefabName", id); }
    // Projectile template per gun index ("*"-separated); a beam takes entry 0. Empty for an empty cell.
    std::vector<std::string> GetBulletPrefabName(int id) const;
    float GetBulletSpeed(int id) const { return GetFloat("bulletSpeed", id); }
    bool GetIsCanHoldToFire(int id) const { return GetBool("isCanHoldToFire", id); }
    float GetCoolTime(int id) const { return GetFloat("coolTime", id); }
    float GetDamage(int id) const { return GetFloat("damage", id); }
    int GetAddBulletCount(int id) const { return GetInt("addBulletCount", id); }
    // Percent, 0 to 100.
    float GetCritical(int id) const { return GetFloat("critical", id); }
    int GetUpgradeCost(int id) const { return GetInt("upgradeCost", id); }
    std::string GetUpgradeCostType(int id) const { return GetText("upgradeCostType", id); }
    // Sound item played on each shot; "" for none.
    std::string GetSoundName(int id) const { return GetText("SoundName", id); }
    int GetUseBulletCount(int id) const { return GetInt("UseBulletCount", id); }
    int GetBulletThroughNum(int id) const { return GetInt("BulletThroughNum", id); }
    float GetQuickClickFireReducePercent(int id) const { return GetFloat("QuickClickFireReducePercent", id); }

    // The type's top level: type x 100 + maxLevel, and the numbers the weapon screen shows for it.
    int GetMaxID(int id) const;
    float GetMaxDamage(int id) const { return GetDamage(GetMaxID(id)); }
    float GetMaxCritical(int id) const { return GetCritical(GetMaxID(id)); }
    // Shots per second at the top level; 0 when its cool-down is not above 0.
    float GetMaxSpeed(int id) const;

    // Rows whose id is a whole number with level 1 (one per type), only those with IsShow unless
    // includeUnShow.
    int GetWeaponCount(bool includeUnShow) const;
    // One id per type 1 .. GetWeaponCount(true): the first owned weapon of that type in the save data, or
    // the type's level-1 id when none is owned. An owned-list entry at level 0 means "not owned".
    std::vector<int> GetAllSystemWeaponIds() const;

    std::span<const ColumnSpec> Columns() const override;
    // Besides the columns: every type's levels 1..maxLevel exist, cool-downs are above 0, critical
    // chances within 0..100, and every weapon set and projectile template named exists.
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace hl
