/*
 * Turns the run's item counts into a row of fruit slots. Layout filters the kinds first and places
 * them afterwards, because the starting x depends on how many remain.
 */
#include "core/FruitSlots.h"

namespace hl {

float FruitSlots::FirstItemPosX(int kinds) {
    if (kinds <= 1) return 0.0f;
    if (kinds == 2) return -itemLength / 2.0f;
    // Beyond three kinds the start stays at -85 and the row grows to the right: four sit at -85,
    // 0, 85 and 170.
    return -itemLength;
}

int FruitSlots::FruitRewardId(PlayerData::ItemType type) {
    using T = PlayerData::ItemType;
    switch (type) {
        case T::Apple:
            return 8;
        case T::Pear:
            return 9;
        case T::Banana:
            return 10;
        case T::Grape:
            return 11;
        case T::Ginseng:
            return 12;
        case T::Ganoderma:
            return 13;
        default:
            return 0;
    }
}

std::vector<FruitSlots::Slot> FruitSlots::Layout(const OrderedItemCounts& counts) {
    std::vector<Slot> slots;
    for (const auto& [type, count] : counts) {
        const int reward = FruitRewardId(type);
        // Reward 0 marks a non-fruit, which takes no place in the row.
        if (count < 1 || reward == 0) continue;
        slots.push_back(Slot{type, count, reward, 0.0f});
    }
    const float first = FirstItemPosX(static_cast<int>(slots.size()));
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i].x = first + static_cast<float>(i) * itemLength;
    return slots;
}

}  // namespace hl
