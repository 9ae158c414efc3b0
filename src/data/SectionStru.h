#pragma once
// One entry of a section's content: which kind of group ("ZombieGroup", "RoadGroup", "PropGroup") and
// the row id of that group in its table.
#include <string>

namespace hl {

struct SectionStru {
    std::string prefabName;
    int itemId = 0;
};

}  // namespace hl
