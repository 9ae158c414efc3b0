#pragma once
// The in-level missions: per mission id its kind, the line shown in the run, the line of the level
// information screen (with "N" standing for the target) and an icon name.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/MissionType.h"
#include "data/TableBase.h"

namespace hl {

class MissionData : public TableBase<MissionData> {
  public:
    MissionData() : TableBase("Data/MissionData") {}

    // The kind; a name that is not one of the six is logged (once, with row and column) and reads as
    // nullopt, so the caller can keep such a mission from ever completing.
    std::optional<MissionType> GetMissionType(int Id) const;
    std::string GetGameDesc(int Id) const { return GetText("GameDesc", Id); }
    std::string GetDesc(int Id) const { return GetText("Desc", Id); }
    std::string GetIcon(int Id) const { return GetText("Icon", Id); }
    bool HasMission(int Id) const { return FindCell("MissionType", Id) != nullptr; }

    std::span<const ColumnSpec> Columns() const override;
    // Besides the columns: every level-information text holds the "N" its target replaces.
    void Validate(std::vector<std::string>& problems) const override;
};

}  // namespace hl
