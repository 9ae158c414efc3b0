#pragma once
// A coin or jewel token on the HUD: the icon and "x N" rise from the enemy's place, wait, fly to the
// counter and go back to "DropItemPool". The coins and jewels themselves are counted by the enemy.
#include "platform/engine/Component.h"
#include "platform/tween/TweenHandle.h"
#include "progress/PlayerData.h"

#include <glm/glm.hpp>

namespace hl {

class UiLabel;
class UiSprite;

class DropItem : public Component {
  public:
    UiSprite* typeSprite = nullptr;
    UiLabel* countText = nullptr;
    glm::vec3 coinOffsetPos{0.0f, 120.0f, 0.0f};
    glm::vec3 jewelOffsetPos{0.0f, 80.0f, 0.0f};
    glm::vec3 offsetPos{0.0f};  // the one in use
    glm::vec3 targetPos{-105.3f, 195.0f, 0.0f};

    // Sprite, offset and text for the item, then the flight: rise by the offset in 0.4 s, wait 0.7 s, to
    // targetPos in 0.7 s, wait 0.8 s, recycled.
    void Show(PlayerData::ItemType itemType, int itemCount);

    void Load(const Fields& fields) override;
    void OnDespawned(Pool* pool) override;

  private:
    TweenHandle flight_;
};

}  // namespace hl
