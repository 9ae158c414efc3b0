#pragma once
// One card of the weapon screen's list: the weapon's icon, name and level, a description line, the
// equipped mark for the weapons the hero carries, and the unlock price for a weapon not owned yet. The
// card of the weapon shown in the detail panel is full size, framed and sparkling; the others sit a
// little smaller. Tapping a card shows that weapon (and equips it when it is owned).
#include "platform/engine/Component.h"

#include <string>

namespace hl {

class GameObject;
class ParticleSystem;
class UiLabel;
class UiSprite;
class UiTouchable;

class WeaponItem : public Component {
  public:
    static constexpr const char* kSelectedFrame = "desc_bg";
    static constexpr const char* kNormalFrame = "decorate_bar";
    static constexpr float kUnselectedScale = 0.9f;
    static constexpr float kSelectTweenTime = 0.1f;

    int weaponId = 0;
    bool isSelected = false;

    UiSprite* weaponSprite = nullptr;   // child "WeaponImage"
    GameObject* equipMark = nullptr;    // child "EquipMark"
    GameObject* costContent = nullptr;  // child "CostContent" with "CostIcon" and "CostText"
    UiSprite* costSprite = nullptr;
    UiLabel* costText = nullptr;
    UiLabel* nameText = nullptr;   // child "Name"
    UiLabel* descText = nullptr;   // child "Desc"
    UiLabel* levelText = nullptr;  // child "Level"
    ParticleSystem* selectParticle = nullptr;  // child "SelectPS"
    UiSprite* boxSprite = nullptr;             // child "Box"

    void SetData(int weaponId);
    void SetSelected(bool selected);
    // ButtonClick, then the weapon screen shows this card's weapon.
    void SelectedOnClick();

    void Awake() override;

  private:
    void FindParts();
    bool found_ = false;
};

}  // namespace hl
