#pragma once
// The row of fruit slots on the revive offer and the result screen: one slot per fruit kind picked up
// in the run (in the order the run first found them), centred as a row 85 canvas units apart, each with
// the fruit's icon and "X" and its count.
#include "core/OrderedItemCounts.h"

#include <optional>
#include <string>
#include <vector>

namespace hl {

class Transform;
class UiLabel;
class UiSprite;

class FruitSlots {
  public:
    static constexpr float itemLength = 85.0f;

    struct Slot {
        PlayerData::ItemType type = PlayerData::ItemType::Apple;
        int count = 0;
        float x = 0.0f;
        std::string icon;  // the icon of the fruit's reward id
        std::string text;  // "X3"
    };

    // The reward id of a fruit (Apple 8, Pear 9, Banana 10, Grape 11, Ginseng 12, Ganoderma 13); none for
    // anything that is not a fruit.
    static std::optional<int> RewardIdOf(PlayerData::ItemType type);
    // Where the first slot sits: 0 for one kind, −42.5 for two, −85 for three or more.
    static float FirstItemPosX(int kinds);
    // The slots of the fruits counted at least once, in their order of entry.
    static std::vector<Slot> Layout(const OrderedItemCounts& rewards);
    // Puts the slots on screen: slot i moves to its x and shows its icon and text; the slots beyond the
    // fruits are hidden. The three lists run side by side (a missing icon or text is skipped).
    static void Show(const std::vector<Slot>& slots, const std::vector<Transform*>& slotNodes,
                     const std::vector<UiSprite*>& icons, const std::vector<UiLabel*>& texts);
};

}  // namespace hl
