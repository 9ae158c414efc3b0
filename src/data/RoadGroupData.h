/*
 * Gives read access by row id to the road group table, which loads on construction; Content comes
 * back as unparsed text for the caller to split.
 */
#pragma once
// Road groups: a walkable stretch (template ":" length).
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class RoadGroupData : public TableBase<RoadGroupData> {
  public:
    RoadGroupData() : TableBase("Data/RoadGroupData") {}

    std::string GetContent(int Id) const { return GetText("Content", Id); }
    std::string GetNote(int Id) const { return GetText("Note", Id); }
    std::span<const ColumnSpec> Columns() const override;
};

}  // namespace hl
