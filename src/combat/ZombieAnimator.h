#pragma once
// The parameters of an enemy's animation state machine, set by name on the Animator of its own object.
#include "platform/engine/Component.h"

namespace hl {

class Animator;

class ZombieAnimator : public Component {
  public:
    // How long the birth trigger stays set before it is reset again.
    static constexpr float kBornTriggerTime = 1.0f;

    Animator* anim = nullptr;

    // Takes the Animator of its own object when none is set.
    void Init();
    void Walk();
    void Idle();
    void StandAttack();
    void MoveAttack();
    void Born();
    // Write-only: dead also stops idling and walking and drops a pending hit trigger.
    void IsDead(bool value);
    void BeAttack();
    void StartSkill();
    void StopSkill();
    void SetSpeed(float speed);

    void Load(const Fields& fields) override;
    void Update() override;
    void OnDisable() override;

  private:
    // Counts down frame by frame while the birth trigger is set; 0 when none is pending.
    float bornTimeLeft_ = 0.0f;
};

}  // namespace hl
