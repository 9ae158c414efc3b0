#pragma once
// A slow-motion clock: starts slow motion unless it is running already (then it is used up for nothing).
#include "combat/PropObs.h"

namespace hl {

class BulletTimeProp : public PropObs {
  public:
    BulletTimeProp() : PropObs(PropKind::BulletTime) {}
    void GetItem() override;
};

}  // namespace hl
