#include "data/ZombieRoadData.h"

#include "data/ConvertTool.h"

namespace hl {

namespace {

// Ids separated by "|"; an empty cell is a level without content, which the content check reports.
bool IsIdList(std::string_view cell) {
    return cell.empty() || ConvertTool::TryStringToAnyTypeArray<int>(std::string(cell), '|').has_value();
}

const ColumnSpec kColumns[] = {
    {"Content", ColumnKind::Text, IsIdList},
    {"Type"},
};

}  // namespace

std::vector<std::string> ZombieRoadData::GetRoadIdList(int levelId) const {
    const std::string content = GetText("Content", levelId);
    if (content.empty()) return {};
    return ConvertTool::Split(content, '|');
}

std::span<const ColumnSpec> ZombieRoadData::Columns() const {
    return kColumns;
}

}  // namespace hl
