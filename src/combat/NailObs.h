#pragma once
// A bed of nails sunk in a pit in the road: it waits, rises, holds, and sinks back, endlessly, and bites
// the hero that touches it. The visible nails and their contact area move together with the same timing
// but by different heights. Its id and timing may come from the prop entry's other info instead of the
// template. Nails do not react to enemies.
#include "combat/ObstacleBase.h"
#include "platform/tween/TweenHandle.h"

#include <glm/glm.hpp>

namespace hl {

class GameData;
class Transform;

class NailObs : public ObstacleBase {
  public:
    // How far the nails and their contact area rise, in local y.
    static constexpr float kNailRise = 3.1f;
    static constexpr float kColliderRise = 2.2f;

    // Wait before each rise and the hold at the top, seconds (1 when 0).
    float moveDelayTime = 0.0f;
    // Duration of a rise, seconds (1 when 0).
    float moveUseTime = 0.0f;
    // The visible nails and their contact area.
    Transform* moveTrans = nullptr;
    Transform* moveCollider = nullptr;
    float damage = 0.0f;
    // The two endless movements (forwards, then backwards).
    TweenHandle quence;
    TweenHandle colliderQuence;

    // Listens to pause changes, reads the damage of row `id` and starts both movements afresh from the
    // sunk position.
    void SetData(int id) override;
    void GetItem() override;
    // Freezes both movements while the game is paused.
    void PauseEvent(bool ispause);

    void Load(const Fields& fields) override;
    // A placement's other info lasts one placement: the next one starts from the template's id and timing.
    void OnSpawned(Pool* pool) override;
    void OnDespawned(Pool* pool) override;
    void OnDestroy() override;

  private:
    TweenHandle Rise(Transform* part, float height, bool paused);
    void StopListening();

    GameData* listening_ = nullptr;
    // The id and timing the template gave.
    int templateId_ = 0;
    float templateDelayTime_ = 0.0f;
    float templateUseTime_ = 0.0f;
    // Where the nails and their contact area sit when sunk; a bed reused from the pool may have been
    // stopped half-way up.
    bool restKnown_ = false;
    glm::vec3 transRest_{0.0f};
    glm::vec3 colliderRest_{0.0f};
};

}  // namespace hl
