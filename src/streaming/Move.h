#pragma once
// An endless horizontal scroller: the object travels at `speed` along its direction, and each time it
// has gone one more tile `width` the tile that left the view first jumps to the strip's other end. The
// tiles are the object's children (skyline strips, cloud banks, a street front).
#include "platform/engine/Component.h"
#include "streaming/Direction.h"

#include <vector>

namespace hl {

class Move : public Component {
  public:
    Direction direction = Direction::Right;
    float width = 0.0f;  // one tile along the travel axis
    float speed = 0.0f;  // units per second
    int index = 0;       // next tile to wrap
    float nextPosX = 0.0f;
    std::vector<Transform*> tranList;

    void Start() override;
    void LateUpdate() override;
    void Load(const Fields& fields) override;

    // Takes the children as tiles, the one that leaves the view first at the front.
    void CollectTiles();
    // One frame's travel and at most one wrap.
    void Step(float deltaTime);
};

}  // namespace hl
