#pragma once
// The in-run item buttons (shield, fly bomb, slow motion): what each uses from the player's stock, its
// price when the stock is empty, its icon and its duration. Row id = PlayerSkillItemType.
#include <span>
#include <string>
#include <vector>

#include "data/PlayerSkillItemType.h"
#include "data/TableBase.h"
#include "progress/PlayerData.h"

namespace hl {

class PlayerSkillData : public TableBase<PlayerSkillData> {
  public:
    PlayerSkillData() : TableBase("Data/PlayerSkillData") {}

    // Parsed by name; a name that is not an item logs an error and reads as Score.
    PlayerData::ItemType GetItemType(int Id) const { return GetItemTypeCell("ItemType", Id); }
    PlayerData::ItemType GetCostType(int Id) const { return GetItemTypeCell("CostType", Id); }
    int GetCostCount(int Id) const { return GetInt("CostCount", Id); }
    std::string GetTypeName(int Id) const { return GetText("TypeName", Id); }
    float GetSkillTime(int Id) const { return GetFloat("SkillTime", Id); }

    int GetCostCount(PlayerSkillItemType type) const { return GetCostCount(static_cast<int>(type)); }
    float GetSkillTime(PlayerSkillItemType type) const { return GetSkillTime(static_cast<int>(type)); }

    std::span<const ColumnSpec> Columns() const override;
    // Besides the columns: a row for each of the three items.
    void Validate(std::vector<std::string>& problems) const override;

  private:
    PlayerData::ItemType GetItemTypeCell(const char* column, int id) const;
};

}  // namespace hl
