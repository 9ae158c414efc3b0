#pragma once
// Road pieces: the template of each piece id in the road pool.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class EnvironmentItemData : public TableBase<EnvironmentItemData> {
  public:
    EnvironmentItemData() : TableBase("Data/EnvironmentItemData") {}

    std::string GetPrefableName(int Id) const { return GetText("PrefableName", Id); }
    std::string GetItemId(int Id) const { return GetText("ItemId", Id); }
    std::string GetEditName(int Id) const { return GetText("EditName", Id); }
    std::span<const ColumnSpec> Columns() const override;
};

}  // namespace hl
