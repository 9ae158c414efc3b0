/*
 * Reads a level's section ids through LevelListColumns, which also supplies the column checks for
 * this table.
 */
#include "data/LevelRoadData.h"

#include "data/LevelListColumns.h"

namespace hl {

std::vector<std::string> LevelRoadData::GetSectionIDList(int levelID) const {
    return LevelListColumns::Split(GetText("Content", levelID));
}

std::span<const ColumnSpec> LevelRoadData::Columns() const {
    return LevelListColumns::Columns();
}

}  // namespace hl
