#pragma once
// A bed of nails that rises and sinks endlessly and hurts the hero on contact. Its id and timing may come
// from the prop entry's other info instead of the template.
#include "combat/ObstacleBase.h"

namespace hl {

class Transform;

class NailObs : public ObstacleBase {
  public:
    // Wait before each rise and the hold at the top, seconds (1 when 0).
    float moveDelayTime = 0.0f;
    // Duration of a rise, seconds (1 when 0).
    float moveUseTime = 0.0f;
    // The visible nails and their contact area.
    Transform* moveTrans = nullptr;
    Transform* moveCollider = nullptr;
    float damage = 0.0f;

    void Load(const Fields& fields) override;
};

}  // namespace hl
