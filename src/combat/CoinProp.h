#pragma once
// A coin on the road: ten coins for the run.
#include "combat/PropObs.h"

namespace hl {

class CoinProp : public PropObs {
  public:
    CoinProp() : PropObs(PropKind::Coin) {}
    void GetItem() override;
};

}  // namespace hl
