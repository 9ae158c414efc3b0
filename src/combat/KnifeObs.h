#pragma once
// A knife blade hanging over the road: it waits at the bottom, rises out of reach, holds, and comes down
// again, endlessly. It bites the hero it touches and throws the enemies it lands on back. Its id and
// timing may come from the prop entry's other info instead of the template.
//
// The template puts the blade's hit area (tag "ObstacleBeAttack") on the knife's own object, which is
// also where an enemy's hit area is seen entering; the hero touches the "Item" collider on a child.
#include "combat/ObstacleBase.h"
#include "platform/tween/TweenHandle.h"

namespace hl {

class GameData;

class KnifeObs : public ObstacleBase {
  public:
    // How far the blade rises, in local y, and how long it holds at the top.
    static constexpr float kRiseHeight = 8.0f;
    static constexpr float kTopHoldTime = 1.0f;

    // Wait before each rise, seconds.
    float moveDelayTime = 0.0f;
    // Duration of a rise, seconds.
    float moveUseTime = 0.0f;
    // Contact damage to the hero, from the obstacle's row.
    float damage = 0.0f;
    // The endless rise and fall: forwards, then backwards.
    TweenHandle quence;

    // Listens to pause changes, reads the damage of row `id` and starts the movement afresh.
    void SetData(int id) override;
    void GetItem() override;
    // Freezes the movement while the game is paused.
    void PauseEvent(bool ispause);

    void Load(const Fields& fields) override;
    // A placement's other info lasts one placement: the next one starts from the template's id and timing.
    void OnSpawned(Pool* pool) override;
    void OnTriggerEnter(Collider* other) override;
    void OnDespawned(Pool* pool) override;
    void OnDestroy() override;

  private:
    void StopListening();
    GameData* listening_ = nullptr;
    // The id and timing the template gave.
    int templateId_ = 0;
    float templateDelayTime_ = 0.0f;
    float templateUseTime_ = 0.0f;
};

}  // namespace hl
