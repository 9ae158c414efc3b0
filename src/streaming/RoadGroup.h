#pragma once
// The walkable stretch of one section. Its length comes from the road group's content, not from the
// template: Init moves the end marker and the triggers to fit, and widens the camera's right bound.
#include "streaming/RoadBase.h"

namespace hl {

class RoadGroup : public RoadBase {
  public:
    float roadLength = 0.0f;

    void Init(float roadLength);
};

}  // namespace hl
