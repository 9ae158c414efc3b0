#pragma once
// One piece of the visible road, laid end to end by CreateRoadManager.
#include "streaming/RoadBase.h"

namespace hl {

class Road : public RoadBase {
  public:
    // The piece's sequence number in this run (0 for the first piece).
    int tableIndex = 0;

    void Init(int tableIndex);
};

}  // namespace hl
