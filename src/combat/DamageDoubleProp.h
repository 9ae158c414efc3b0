#pragma once
// A damage boost: every shot does 1.3 times its damage for 5 s of unpaused play; another one restarts the 5
// s.
#include "combat/PropObs.h"

namespace hl {

class DamageDoubleProp : public PropObs {
  public:
    DamageDoubleProp() : PropObs(PropKind::DamageDouble) {}
    void GetItem() override;
};

}  // namespace hl
