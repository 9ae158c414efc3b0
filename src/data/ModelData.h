#pragma once
// The heroes: one row per character type and level, id = type x 100 + level (IDTool), 20 rows per type.
// Every getter reads the row of the very id it is given; a caller holding a level-0 id passes
// IDTool::GetShowModelId(id).
#include <span>
#include <string>

#include "data/TableBase.h"

namespace hl {

class ModelData : public TableBase<ModelData> {
  public:
    ModelData() : TableBase("Data/ModelData") {}

    // Rows per character type; a table with fewer rows holds no usable type.
    static constexpr int kRowsPerType = 20;

    std::string GetName(int Id) const { return GetText("Name", Id); }
    std::string GetPrefabName(int Id) const { return GetText("PrefabName", Id); }
    std::string GetZorvanSound(int Id) const { return GetText("ZorvanSound", Id); }
    std::string GetZorvanShowSound(int Id) const { return GetText("ZorvanShowSound", Id); }
    // "Coin" or "Jewel": the currency of reaching this row's level (on the level-1 row, of unlocking).
    std::string GetUpgradeCostType(int Id) const { return GetText("UpgradeCostType", Id); }
    int GetUpgradeCostCount(int Id) const { return GetInt("UpgradeCostCount", Id); }
    std::string GetPlayerIcon(int Id) const { return GetText("PlayerIcon", Id); }
    std::string GetRoleIcon(int Id) const { return GetText("RoleIcon", Id); }
    float GetHP(int Id) const { return GetFloat("HP", Id); }
    float GetSpeed(int Id) const { return GetFloat("Speed", Id); }
    float GetViolentTime(int Id) const { return GetFloat("ViolentTime", Id); }
    int GetMaxLevel(int Id) const { return GetInt("MaxLevel", Id); }
    int GetMidLevel(int Id) const { return GetInt("MidLevel", Id); }
    std::string GetMidLevelSkill(int Id) const { return GetText("MidLevelSkill", Id); }
    std::string GetMidLevelSkillDesc(int Id) const { return GetText("MidLevelSkillDesc", Id); }
    std::string GetMidLevelSkillIcon(int Id) const { return GetText("MidLevelSkillIcon", Id); }
    float GetMidLevelSkillValue(int Id) const { return GetFloat("MidLevelSkillValue", Id); }
    std::string GetMaxLevelSkill(int Id) const { return GetText("MaxLevelSkill", Id); }
    std::string GetMaxLevelSkillDesc(int Id) const { return GetText("MaxLevelSkillDesc", Id); }
    std::string GetMaxLevelSkillIcon(int Id) const { return GetText("MaxLevelSkillIcon", Id); }
    float GetMaxLevelSkillValue(int Id) const { return GetFloat("MaxLevelSkillValue", Id); }
    bool GetIsUse(int Id) const { return GetBool("IsUse", Id); }

    // The number of character types the screens show: the types 1 .. DataRow / 20 whose level-1 row has
    // IsUse; 0 when the table has fewer than 20 rows.
    int GetUseModelDataCount() const;

    std::span<const ColumnSpec> Columns() const override;
    // Besides the columns: every type has its 20 rows, levels within 1..MaxLevel, MidLevel below MaxLevel,
    // health, speed and violent time never falling from one level to the next, every hero template there.
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace hl
