#pragma once
// One entry of the achievement list: icon, title, goal, progress bar and the coin and jewel reward of
// the slot's current level, with a claim button while the goal is reached and a finished mark once
// the chain's last level is claimed.
#include "platform/engine/Component.h"
#include "progress/AchievementCheckManager.h"

#include <vector>

namespace hl {

class ParticleSystem;
class UiLabel;
class UiSprite;

class AchievementItem : public Component {
  public:
    using State = AchievementCheckManager::GetState;

    int achievementId = 0;
    int achievementIndex = 0;
    int achievementLevel = 1;
    std::vector<int> rewardIdArr;
    std::vector<int> rewardCountArr;
    int curNum = 0;
    int targetNum = 0;
    bool isCumulative = false;
    State getState = State::BeforeGet;

    GameObject* goGetButton = nullptr;
    UiSprite* IconImage = nullptr;
    UiSprite* progress = nullptr;
    UiLabel* DescText = nullptr;
    UiLabel* ProgressText = nullptr;
    UiLabel* CoinCountText = nullptr;
    UiLabel* JewelCountText = nullptr;
    UiLabel* TitleText = nullptr;
    UiLabel* TipText = nullptr;
    ParticleSystem* Particle1 = nullptr;
    ParticleSystem* Particle2 = nullptr;
    GameObject* BeforeGet = nullptr;
    GameObject* NowGet = nullptr;
    GameObject* AfterGet = nullptr;
    GameObject* ContentGO = nullptr;

    State GetState() const { return getState; }
    void Init(int id, int index);
    // Reads the slot from the table and the save data and shows it.
    void InitData();
    void GetOnClick();

    void OnDisable() override;

  private:
    void FindParts();
    void SetGetState(State state);
    void PlayClaimEffect();
    bool found_ = false;
};

}  // namespace hl
