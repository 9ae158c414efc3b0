#pragma once
// A badge: one more badge for the run, which missions may count.
#include "combat/PropObs.h"

namespace hl {

class BadgeProp : public PropObs {
  public:
    BadgeProp() : PropObs(PropKind::Badge) {}
    void GetItem() override;
};

}  // namespace hl
