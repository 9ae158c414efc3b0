#pragma once
// A health bottle: heals 30 % of the hero's maximum health, more with the hero's bottle bonus.
#include "combat/PropObs.h"

namespace hl {

class BloodProp : public PropObs {
  public:
    BloodProp() : PropObs(PropKind::Blood) {}
    void GetItem() override;
};

}  // namespace hl
