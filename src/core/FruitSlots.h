#pragma once
// Where the fruit a run picked up is shown: one slot per fruit kind with at least one picked up, in the
// order the kinds were first picked up, centred as a row 85 units apart. The result screen grants and
// shows them; the revive offer only shows them.
#include "core/OrderedItemCounts.h"
#include "progress/PlayerData.h"

#include <string>
#include <vector>

namespace hl {

class FruitSlots {
  public:
    static constexpr float itemLength = 85.0f;

    struct Slot {
        PlayerData::ItemType type = PlayerData::ItemType::Apple;
        int count = 0;
        int rewardId = 0;  // the reward row whose icon the slot shows
        float x = 0.0f;    // local x of the slot in its row
    };

    // The x of the first slot: 0 for one kind, -42.5 for two, -85 for three or more.
    static float FirstItemPosX(int kinds);
    // The reward row of a fruit (Apple 8, Pear 9, Banana 10, Grape 11, Ginseng 12, Ganoderma 13); 0 for
    // an item that is not a fruit.
    static int FruitRewardId(PlayerData::ItemType type);
    // The slots of the fruit counts: kinds counted at least once, in their order, fruits only.
    static std::vector<Slot> Layout(const OrderedItemCounts& counts);
};

}  // namespace hl
