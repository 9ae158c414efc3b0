#include "data/LevelListColumns.h"

#include "data/ConvertTool.h"

namespace hl {

namespace {

// An empty cell is a level without content, which the content check reports.
bool IsIdList(std::string_view cell) {
    return cell.empty() || ConvertTool::TryStringToAnyTypeArray<int>(std::string(cell), '|').has_value();
}

const ColumnSpec kLevelListColumnsColumns[] = {
    {"Content", ColumnKind::Text, IsIdList},
    {"Type"},
};

}  // namespace

std::span<const ColumnSpec> LevelListColumns::Columns() {
    return kLevelListColumnsColumns;
}

std::vector<std::string> LevelListColumns::Split(const std::string& content) {
    if (content.empty()) return {};
    return ConvertTool::Split(content, '|');
}

}  // namespace hl
