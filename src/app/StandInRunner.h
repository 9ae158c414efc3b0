#pragma once
// Stands in for the hero until the hero's controller exists: walks right at a steady speed inside the
// camera's limits, carries the trigger object that drives road and section streaming, and clears the
// enemies it walks past (standing in for the gun) so the enemy cap never stalls the waves.
#include "platform/engine/Component.h"

namespace hl {

class Animator;

class StandInRunner : public Component {
  public:
    static StandInRunner* Instance() { return instance_; }

    float speed = 6.5f;        // world units per second
    float sweepBehind = 1.5f;  // enemies this far behind the runner are cleared
    float distance = 0.0f;     // walked this run
    int enemiesCleared = 0;

    void Load(const Fields& fields) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    void SweepPassedEnemies();
    Animator* animator_ = nullptr;
    static inline StandInRunner* instance_ = nullptr;
};

}  // namespace hl
