#pragma once
// The spine of a run in the game scene. At scene start it prepares every game manager in a fixed order
// and tells the loading page that the game side is ready; afterwards it carries out the run's
// transitions. It holds no state of its own: the run's state, the pause flag included, is GameData.
#include "platform/engine/Component.h"

#include <functional>
#include <string>

namespace hl {

class GameData;

class GameController : public Component {
  public:
    // The one instance of the running game scene; nullptr when there is none.
    static GameController* Instance() { return instance_; }

    // The loading page hands the ready scene over: the level start is reported and the run goes live.
    void StartFromLoading();
    // A hook for the end of the hero's opening animation; play does not wait for it.
    void PlayerDownRoadToRun();
    void PauseGame();
    void ResumeGame();
    // Health is gone: the hero dies, and tells Dead after its death delay.
    void NoHP();
    // The hero's death delay is over: the revive offer or the result. Ignored while paused, so a death
    // completing after a win or under a screen does nothing.
    void Dead();
    // A successful revive: tweens play again and the run continues at full health.
    void Reborn();
    // The level's main mission is complete. Pauses without the pause event: the enemies are recycled
    // rather than paused, and the music is stopped rather than paused.
    void Win();
    // The victory hint has closed: the result screen comes up, and the road, the sections and the
    // scenery stop updating.
    void AfterWinEffect();
    // Loads the game scene anew through the loading page: a fresh run with fresh objects.
    void RestartGame();
    // A restart that costs one stamina point: with stamina, spends one and restarts; without, opens the
    // stamina module, which runs this step again once the player has stamina.
    void RestartWithStrength();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void InitScene();
    void StartStep(int& index, const char* name, const std::function<void()>& run);
    GameData* Data(const char* operation) const;
    // The victory sequence after Win: the HUD goes, the view narrows, and the victory hint follows.
    Routine IEWin();
    // Win's tutorial step: when the weapon-change guide is up, it is put away.
    void HideChangeUseWeaponGuide();

    RoutineId winRoutine_ = 0;

    static inline GameController* instance_ = nullptr;
};

}  // namespace hl
