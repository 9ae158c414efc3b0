#pragma once
// One wave of an enemy group: how long it waits after the previous wave (or the group's start) and the
// enemies it releases together.
#include "data/ZombieItemStru.h"

#include <vector>

namespace hl {

struct ZombieWaveStru {
    float waitTime = 0.0f;
    std::vector<ZombieItemStru> zombieDataList;
};

}  // namespace hl
