#pragma once
// A bomb strike: bombs fall on the road in front of the hero.
#include "combat/PropObs.h"

namespace hl {

class FlyBombProp : public PropObs {
  public:
    FlyBombProp() : PropObs(PropKind::FlyBomb) {}
    void GetItem() override;
};

}  // namespace hl
