#pragma once
// A shield: puts up the protective shield unless one is up already (then it is used up for nothing).
#include "combat/PropObs.h"

namespace hl {

class ShieldProp : public PropObs {
  public:
    ShieldProp() : PropObs(PropKind::Shield) {}
    void GetItem() override;
};

}  // namespace hl
