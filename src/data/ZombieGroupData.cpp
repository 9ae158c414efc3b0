#include "data/ZombieGroupData.h"

#include "data/ConvertTool.h"

namespace hl {

namespace {

const ColumnSpec kZombieGroupColumns[] = {
    {"Content"},
    {"DeltaTime", ColumnKind::Float},
    {"Note"},
};

}  // namespace

std::span<const ColumnSpec> ZombieGroupData::Columns() const {
    return kZombieGroupColumns;
}

void ZombieGroupData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    for (const std::string& id : GetRowIds()) {
        float spacing = 0.0f;
        if (ConvertTool::TryParse(GetProperty("DeltaTime", id), spacing) && spacing < 0.0f)
            problems.push_back(GetFileName() + " row " + id + ", column DeltaTime: " + ConvertTool::ToText(spacing) +
                               " seconds between spawns is below 0");
    }
}

}  // namespace hl
