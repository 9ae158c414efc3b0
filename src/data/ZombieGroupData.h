#pragma once
// Zombie groups: the waves of one section and the spacing of their spawns.
#include <span>
#include <string>
#include <vector>

#include "data/TableBase.h"

namespace hl {

class ZombieGroupData : public TableBase<ZombieGroupData> {
  public:
    ZombieGroupData() : TableBase("Data/ZombieGroupData") {}

    std::string GetContent(int Id) const { return GetText("Content", Id); }
    // Seconds between two spawns of the group.
    float GetDeltaTime(int Id) const { return GetFloat("DeltaTime", Id); }
    std::string GetNote(int Id) const { return GetText("Note", Id); }
    std::span<const ColumnSpec> Columns() const override;
};

}  // namespace hl
