#pragma once
// A knife blade that rises out of the road and falls back, endlessly; hurts the hero on contact and
// pushes enemies. Its id and timing may come from the prop entry's other info instead of the template.
#include "combat/ObstacleBase.h"

namespace hl {

class KnifeObs : public ObstacleBase {
  public:
    // Wait before each rise, seconds.
    float moveDelayTime = 0.0f;
    // Duration of a rise, seconds.
    float moveUseTime = 0.0f;
    // Contact damage to the hero, from the obstacle's row.
    float damage = 0.0f;

    void Load(const Fields& fields) override;
};

}  // namespace hl
