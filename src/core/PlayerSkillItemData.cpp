/*
 * Sets up a HUD item button from its table row and keeps its face in step with the stock in the
 * save data. InitData finds the child widgets, reads the row, subscribes to the item's change
 * event and paints the current count. Later changes arrive through ItemCountChange. The
 * subscription ends on destruction or on the next InitData.
 */
#include "core/PlayerSkillItemData.h"

#include "data/PlayerSkillData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"

#include <string>

namespace hl {

void PlayerSkillItemData::FindParts() {
    auto find = [this](const char* name) { return gameObject()->FindDeep(name); };
    if (GameObject* go = find("typeSprite")) typeSprite = go->GetComponent<UiSprite>();
    if (GameObject* go = find("countText")) countText = go->GetComponent<UiLabel>();
    if (GameObject* go = find("costText")) costText = go->GetComponent<UiLabel>();
    costContentTran = find("costContent");
    if (!typeSprite || !countText || !costText || !costContentTran)
        Log::Error("HUD item button '{}': typeSprite, countText, costText or costContent is missing",
                   gameObject()->name);
}

void PlayerSkillItemData::InitData(PlayerSkillItemType type) {
    FindParts();
    const PlayerSkillData& table = PlayerSkillData::Instance();
    const int row = static_cast<int>(type);
    itemType = table.GetItemType(row);
    costType = table.GetCostType(row);
    costCount = table.GetCostCount(row);
    if (typeSprite) typeSprite->sprite.SetName(table.GetTypeName(row));
    if (costText) costText->text = std::to_string(costCount);

    // Drops the event of an earlier InitData, so a button set up again does not answer to two
    // items.
    Unsubscribe();
    PlayerData& save = PlayerData::Instance();
    switch (itemType) {
        case PlayerData::ItemType::ProtectShield:
            subscribed_ = &save.ProtectSheildChangeEvent;
            break;
        case PlayerData::ItemType::FlyBomb:
            subscribed_ = &save.FlyBombChangeEvent;
            break;
        case PlayerData::ItemType::BulletTime:
            subscribed_ = &save.BulletTimeChangeEvent;
            break;
        default:
            Log::Error("HUD item button '{}': item type {} has no stock event", gameObject()->name,
                       PlayerData::ItemTypeName(itemType));
    }
    if (subscribed_) subscribed_->Add(this, &PlayerSkillItemData::ItemCountChange);
    // Paints the present stock at once, without waiting for a change; this also runs when the type
    // has no event.
    ItemCountChange(save.GetItemNum(itemType));
}

void PlayerSkillItemData::ItemCountChange(int count) {
    itemCount = count;
    // Zero or less counts as no stock: 3 shows "X3" and hides the price, 0 does the reverse.
    const bool stock = count > 0;
    if (countText) {
        countText->gameObject()->SetActive(stock);
        if (stock) countText->text = "X" + std::to_string(count);
    }
    if (costContentTran) costContentTran->SetActive(!stock);
}

void PlayerSkillItemData::Unsubscribe() {
    if (subscribed_) subscribed_->Remove(this, &PlayerSkillItemData::ItemCountChange);
    // Null marks no subscription, so a second call does nothing.
    subscribed_ = nullptr;
}

void PlayerSkillItemData::OnDestroy() {
    Unsubscribe();
}

}  // namespace hl
