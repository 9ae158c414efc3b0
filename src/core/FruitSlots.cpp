#include "core/FruitSlots.h"

#include "data/RewardData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"

namespace hl {

std::optional<int> FruitSlots::RewardIdOf(PlayerData::ItemType type) {
    using IT = PlayerData::ItemType;
    switch (type) {
        case IT::Apple: return 8;
        case IT::Pear: return 9;
        case IT::Banana: return 10;
        case IT::Grape: return 11;
        case IT::Ginseng: return 12;
        case IT::Ganoderma: return 13;
        default: return std::nullopt;
    }
}

float FruitSlots::FirstItemPosX(int kinds) {
    if (kinds <= 1) return 0.0f;
    if (kinds == 2) return -itemLength / 2.0f;
    return -itemLength;
}

std::vector<FruitSlots::Slot> FruitSlots::Layout(const OrderedItemCounts& rewards) {
    std::vector<Slot> slots;
    for (const auto& [type, count] : rewards) {
        auto id = RewardIdOf(type);
        if (!id || count < 1) continue;
        Slot s;
        s.type = type;
        s.count = count;
        s.icon = RewardData::Instance().GetIconName(*id);
        s.text = "X" + std::to_string(count);
        slots.push_back(std::move(s));
    }
    const float first = FirstItemPosX(static_cast<int>(slots.size()));
    for (size_t i = 0; i < slots.size(); ++i) slots[i].x = first + static_cast<float>(i) * itemLength;
    return slots;
}

void FruitSlots::Show(const std::vector<Slot>& slots, const std::vector<Transform*>& slotNodes,
                      const std::vector<UiSprite*>& icons, const std::vector<UiLabel*>& texts) {
    for (size_t i = 0; i < slotNodes.size(); ++i) {
        Transform* node = slotNodes[i];
        if (!node) continue;
        if (i >= slots.size()) {
            node->gameObject()->SetActive(false);
            continue;
        }
        node->gameObject()->SetActive(true);
        glm::vec3 p = node->localPosition();
        node->SetLocalPosition(glm::vec3(slots[i].x, p.y, p.z));
        if (i < icons.size() && icons[i]) icons[i]->sprite.SetName(slots[i].icon);
        if (i < texts.size() && texts[i]) texts[i]->text = slots[i].text;
    }
}

}  // namespace hl
