#pragma once
// A colour egg of the prize-exchange event: one more egg in the player's store. Eggs show only while
// the event is on, each with the event's probability; otherwise an egg hides as soon as it is placed.
#include "combat/PropObs.h"

namespace hl {

class ColorEggProp : public PropObs {
  public:
    ColorEggProp() : PropObs(PropKind::ColorEgg) {}
    void Init() override;
    void GetItem() override;
};

}  // namespace hl
