#pragma once
// Per boss ZombieType value: the text of the boss dialog.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class BossDescData : public TableBase<BossDescData> {
  public:
    BossDescData() : TableBase("Data/BossDescData") {}

    std::string GetDescStr(int Id) const { return GetText("Desc", Id); }
    std::span<const ColumnSpec> Columns() const override;
};

}  // namespace hl
