#pragma once
// One item button of the HUD (shield, fly bomb, slow motion): what it uses, what it costs once the
// player's stock is gone, and the button's face: "X3" while there is stock, the price otherwise.
#include "data/PlayerSkillItemType.h"
#include "platform/engine/Component.h"
#include "progress/PlayerData.h"

namespace hl {

class UiLabel;
class UiSprite;

class PlayerSkillItemData : public Component {
  public:
    PlayerData::ItemType itemType = PlayerData::ItemType::ProtectShield;
    PlayerData::ItemType costType = PlayerData::ItemType::Coin;
    int costCount = 0;
    int itemCount = 0;
    UiSprite* typeSprite = nullptr;
    UiLabel* countText = nullptr;
    UiLabel* costText = nullptr;
    GameObject* costContentTran = nullptr;

    void InitData(PlayerSkillItemType type);
    void ItemCountChange(int count);

    void OnDestroy() override;

  private:
    void FindParts();
    void Unsubscribe();
    Event<int>* subscribed_ = nullptr;
};

}  // namespace hl
