#pragma once
// Travels with the hero's trigger object and drives the road: crossing a piece's end lays the piece two
// beyond it when it is missing, and every road marker met lets the oldest piece go when it is far behind.
#include "platform/engine/Component.h"

namespace hl {

class Road;

class RoadCheck : public Component {
  public:
    // The last piece whose end the hero met, and that piece's sequence number + 2.
    Road* roadScr = nullptr;
    int tableIndex = 0;

    void OnTriggerEnter(Collider* other) override;
};

}  // namespace hl
