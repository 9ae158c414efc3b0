#pragma once
// The level content check: every id a level table names is a row of the table it points into, every
// section, road group, wave and prop content parses, every template named exists and the enemy kinds and
// boss rows are real, and the enemies' drop lists name real fruit (with a template to fly) and pickups.
// Run by ValidateTables after the per-table column checks.
#include <string>
#include <vector>

namespace hl {

class LevelContentValidator {
  public:
    // Reads the level tables afresh from the assets and appends one line per problem, naming table, row
    // and column and, inside a content, the entry. Checks that need a table which did not load are
    // skipped: the table check already reports the load.
    static void Validate(std::vector<std::string>& problems);
};

}  // namespace hl
