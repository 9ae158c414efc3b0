#pragma once
// A gun on the road (its template's id names it): the hero takes it up, outside the violent state, and the
// bullet stock is topped up to at least 130.
#include "combat/PropObs.h"

namespace hl {

class WeaponProp : public PropObs {
  public:
    WeaponProp() : PropObs(PropKind::Weapon) {}
    void GetItem() override;
};

}  // namespace hl
