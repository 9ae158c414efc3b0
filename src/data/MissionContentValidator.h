#pragma once
// The levels' missions across tables: every mission id a level lists is a MissionData row, a level has
// at least three missions, and its first mission (the one that wins the level) is not a health mission,
// which is only judged at a win and so could never win by itself.
#include <string>
#include <vector>

namespace hl {

class MissionContentValidator {
  public:
    // Reads LevelData and MissionData afresh from the assets; one line per problem, naming table, row
    // and column. The per-table checks report unreadable tables and cells.
    static void Validate(std::vector<std::string>& problems);
};

}  // namespace hl
