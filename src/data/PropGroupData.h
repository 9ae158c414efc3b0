#pragma once
// Prop groups: the pickups and obstacles of one section.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class PropGroupData : public TableBase<PropGroupData> {
  public:
    PropGroupData() : TableBase("Data/PropGroupData") {}

    std::string GetContent(int Id) const { return GetText("Content", Id); }
    std::string GetNote(int Id) const { return GetText("Note", Id); }
    std::span<const ColumnSpec> Columns() const override;
};

}  // namespace hl
