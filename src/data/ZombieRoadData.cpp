/*
 * Splits a level's Content cell into road ids, sharing both splitter and column list through
 * LevelListColumns.
 */
#include "data/ZombieRoadData.h"

#include "data/LevelListColumns.h"

namespace hl {

std::vector<std::string> ZombieRoadData::GetRoadIdList(int levelId) const {
    return LevelListColumns::Split(GetText("Content", levelId));
}

std::span<const ColumnSpec> ZombieRoadData::Columns() const {
    return LevelListColumns::Columns();
}

}  // namespace hl
