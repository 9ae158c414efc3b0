#pragma once
// A road group's content: the template spawned from the item pool and its walkable length along +x.
#include <string>

namespace hl {

struct RoadStru {
    std::string prefabName;
    float roadLength = 0.0f;
};

}  // namespace hl
