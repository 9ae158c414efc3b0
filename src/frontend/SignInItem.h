#pragma once
// One day of the sign-in calendar: its caption, an icon and an amount per reward (a character or weapon
// the player already holds shows its substitute), the claimed mark, and the glow of the day to claim
// next (day 7 glows brighter).
#include "platform/engine/Component.h"

#include <vector>

namespace hl {

class GameObject;
class ParticleSystem;
class UiLabel;
class UiSprite;

class SignInItem : public Component {
  public:
    int index = 0;
    UiLabel* TitleText = nullptr;
    std::vector<UiSprite*> IconImages;
    std::vector<UiLabel*> CountTexts;
    GameObject* GetedImage = nullptr;
    GameObject* ParticleEffect0 = nullptr;
    GameObject* ParticleEffect1 = nullptr;
    GameObject* ParticleEffect2 = nullptr;

    void Init(int day);
    void GetedReward(bool flag);
    void PlayParticleEffect(int day);
    void StopParticleEffect();
    bool geted() const;

    void Awake() override;

  private:
    void FindParts();
    bool found_ = false;
};

}  // namespace hl
