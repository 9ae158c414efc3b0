#pragma once
// Pickups and obstacles placed by prop groups: the template of each prop id in the item pool.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class PropItemData : public TableBase<PropItemData> {
  public:
    PropItemData() : TableBase("Data/PropItemData") {}

    std::string GetPrefableName(int Id) const { return GetText("PrefableName", Id); }
    std::string GetItemId(int Id) const { return GetText("ItemId", Id); }
    std::string GetEditName(int Id) const { return GetText("EditName", Id); }
    std::span<const ColumnSpec> Columns() const override;
};

}  // namespace hl
