#pragma once
// Sections: each names one road group and at most one zombie group and one prop group.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class SectionData : public TableBase<SectionData> {
  public:
    SectionData() : TableBase("Data/SectionData") {}

    std::string GetContent(int Id) const { return GetText("Content", Id); }
    std::string GetNote(int Id) const { return GetText("Note", Id); }
    std::span<const ColumnSpec> Columns() const override;
};

}  // namespace hl
