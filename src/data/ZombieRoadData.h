#pragma once
// Per level id (10000 = endless): the visible road pieces, laid in order and repeated.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class ZombieRoadData : public TableBase<ZombieRoadData> {
  public:
    ZombieRoadData() : TableBase("Data/ZombieRoadData") {}

    // The level's road piece ids (EnvironmentItemData rows) in order; empty when the cell is empty or absent.
    std::vector<std::string> GetRoadIdList(int levelId) const;
    std::string GetType(int Id) const { return GetText("Type", Id); }
    std::span<const ColumnSpec> Columns() const override;
};

}  // namespace hl
