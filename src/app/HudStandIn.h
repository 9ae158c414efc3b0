#pragma once
// The rules the in-run HUD owns that change a run, kept without the HUD's screen until the HUD is
// built: health at 0 ends the hero, a full energy bar starts the violent state and its countdown, a
// weapon that runs dry goes back to the other gun, pause reaches the hero and every enemy, and the boss
// warning leads to the boss approach (spawning stops, the other enemies go, the camera zooms in, the
// boss stops within 16 units and becomes attackable, then walks on). The HUD replaces this component.
#include "platform/engine/Component.h"

#include <string>

namespace hl {

class ZombieObs;

class HudStandIn : public Component {
  public:
    static HudStandIn* Instance() { return instance_; }

    void UpdateHP(float value);
    void UpdateMP(float value);
    void UpdateBulletCount(int value);
    void ChangePauseState(bool state);
    void ShowBossComing(std::string tipType);
    void StopViolentState();
    // After the boss's text: the camera zooms back out and the boss walks again a second later.
    void ResumeGame();

    // Waiting for the boss to come within 16 units.
    bool fixedUpdateFlag = false;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

  private:
    Routine BossComing(bool isBoss);
    Routine ViolentCountdown();
    Routine BossText(ZombieObs* boss);
    Routine BossWalkAgain(ZombieObs* boss);
    void EndViolentState();
    void Unsubscribe();
    bool subscribed_ = false;
    RoutineId bossComing_ = 0;
    RoutineId violent_ = 0;
    static inline HudStandIn* instance_ = nullptr;
};

}  // namespace hl
