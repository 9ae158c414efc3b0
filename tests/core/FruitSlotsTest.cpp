/*
 * Feeds lists of picked-up items through an OrderedItemCounts into FruitSlots::Layout and checks
 * each slot's type, reward id, x position and count.
 */
#include "core/FruitSlots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

using T = PlayerData::ItemType;

TEST(FruitSlots, KindsAreCentredInTheOrderTheyWerePickedUp) {
    struct Case {
        std::string name;
        std::vector<std::pair<T, int>> picked;  // in pick-up order
        std::vector<T> types;
        std::vector<int> rewardIds;
        std::vector<float> xs;
    };
    // Neighbouring slots are 85 apart, so two kinds sit at -42.5 and 42.5 and three at -85, 0 and
    // 85. Four are not centred, which would start at -127.5: the row still starts at -85 and the
    // fourth lands at 170.
    const std::vector<Case> cases = {
        {"nothing", {}, {}, {}, {}},
        {"one kind", {{T::Banana, 4}}, {T::Banana}, {10}, {0.0f}},
        {"two kinds", {{T::Pear, 1}, {T::Apple, 2}}, {T::Pear, T::Apple}, {9, 8}, {-42.5f, 42.5f}},
        {"three kinds",
         {{T::Ganoderma, 1}, {T::Grape, 3}, {T::Ginseng, 1}},
         {T::Ganoderma, T::Grape, T::Ginseng},
         {13, 11, 12},
         {-85.0f, 0.0f, 85.0f}},
        // An entry made but never counted up, and a non-fruit, take no slot.
        {"empty entries left out", {{T::Apple, 0}, {T::Coin, 5}, {T::Grape, 2}}, {T::Grape}, {11}, {0.0f}},
        {"four kinds go on to the right",
         {{T::Apple, 1}, {T::Pear, 1}, {T::Banana, 1}, {T::Grape, 1}},
         {T::Apple, T::Pear, T::Banana, T::Grape},
         {8, 9, 10, 11},
         {-85.0f, 0.0f, 85.0f, 170.0f}},
    };
    for (const Case& c : cases) {
        OrderedItemCounts counts;
        // Adding 0 still creates the entry, which is how the zero-count Apple gets into the
        // counts.
        for (const auto& [type, n] : c.picked)
            counts[type] += n;
        const auto slots = FruitSlots::Layout(counts);
        // Must stop on a mismatch, since the loop indexes the expected lists by slot.
        ASSERT_EQ(slots.size(), c.types.size()) << c.name;
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i].type, c.types[i]) << c.name << " slot " << i;
            EXPECT_EQ(slots[i].rewardId, c.rewardIds[i]) << c.name << " slot " << i;
            EXPECT_FLOAT_EQ(slots[i].x, c.xs[i]) << c.name << " slot " << i;
            EXPECT_EQ(slots[i].count, counts.Get(c.types[i])) << c.name << " slot " << i;
        }
    }
}

}  // namespace
}  // namespace hl
