#pragma once
// Per level id (10000 = endless): the sections that make up the level, in order.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class LevelRoadData : public TableBase<LevelRoadData> {
  public:
    LevelRoadData() : TableBase("Data/LevelRoadData") {}

    // The level's section ids in play order; empty when the cell is empty or the row absent.
    std::vector<std::string> GetSectionIDList(int levelID) const;
    std::string GetType(int Id) const { return GetText("Type", Id); }
    std::span<const ColumnSpec> Columns() const override;
};

}  // namespace hl
