#pragma once
// The hero model's animation parameters under the names its figure reads. The game scene's hero and the
// menu screens that show characters both drive their models through it.
#include "platform/engine/Component.h"

#include <string>

namespace hl {

class Animator;

class AnimatorManager : public Component {
  public:
    Animator* anim = nullptr;

    // Finds the Animator on this object (or below it) and hands every AnimatorStateCallBack under the
    // model a reference to this manager.
    void Init();

    void IsWalking(bool value);
    // The firing pose ("IsAttack").
    void IsHoldFire(bool value);
    // Also ends walking and the firing pose.
    void IsDead(bool value);
    void IsShowIdle(bool value);
    void Fire();
    void OpenScene();
    void Show();
    void ShowEnter();
    void BeAttack();
    void SetSpeed(float speed);
    // Picks the pose set for the weapon's template; a template with no pose set leaves the pose alone.
    void SetDiffWeaponAnimation(int weaponId);
    // The pose-set value of a weapon template name, or -1 for a name without one.
    static float PoseSetOf(const std::string& prefabName);

    void Awake() override;
};

}  // namespace hl
