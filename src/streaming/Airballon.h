#pragma once
// An endless vertical scroller for things that rise (hot-air balloons): the object travels at `speed`
// along its direction, and each time it has gone one more `width` the next tile, from the last child
// backwards, jumps to the strip's other end.
#include "platform/engine/Component.h"
#include "streaming/Direction.h"

#include <vector>

namespace hl {

class Airballon : public Component {
  public:
    Direction direction = Direction::Right;
    float width = 0.0f;  // one tile along the travel axis
    float speed = 0.0f;  // units per second
    int index = 0;       // next tile to wrap
    float nextPosY = 0.0f;
    std::vector<Transform*> tranList;

    void Start() override;
    void LateUpdate() override;
    void Load(const Fields& fields) override;

    // Takes the children as tiles in child order; the last one wraps first.
    void CollectTiles();
    // One frame's travel and at most one wrap.
    void Step(float deltaTime);
};

}  // namespace hl
