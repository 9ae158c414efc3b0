#pragma once
// The levels and heroes a run can be started with, and what to do when a run names one that does not
// exist: the command line refuses it (with the list of what does exist), a stored selection from an old
// or edited save is mended to a valid one, so a run never starts without a road or a hero.
#include <string>
#include <vector>

namespace hl {

class RunSelection {
  public:
    // Campaign levels: rows of the level table that have a road list. In order.
    static std::vector<int> Levels();
    // Hero ids (type x 100 + level): the rows of the hero table. In order.
    static std::vector<int> Characters();
    // Runs of consecutive ids joined: "1-30", "101-120, 201-220".
    static std::string Describe(const std::vector<int>& ids);

    // Replaces a stored selected level or hero that does not exist, logging a warning for each: the
    // level becomes the level to challenge (or the first level), the hero the first owned one that
    // exists (or the first hero). Nothing changes when there is nothing valid to choose from.
    static void MendStored();
};

}  // namespace hl
