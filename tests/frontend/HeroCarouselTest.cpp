/*
 * Checks how the hero carousel builds its id list, swaps upgraded ids in place, limits or wraps
 * its index, and copes with having no entries.
 */
#include "frontend/HeroCarousel.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(HeroCarousel, OneEntryPerTypeOwnedOrBaseIdAndUpgradesReplaceInPlace) {
    HeroCarousel c;
    c.Build(5, {101, 305, 312});  // a second id of a type is not offered
    EXPECT_EQ(c.ids(), (std::vector<int>{101, 200, 305, 400, 500}));
    EXPECT_TRUE(c.Replace(201));
    EXPECT_TRUE(c.Replace(306));
    // No entry has type 9, so 901 changes nothing.
    EXPECT_FALSE(c.Replace(901));
    EXPECT_EQ(c.ids(), (std::vector<int>{101, 201, 306, 400, 500}));
    // Setting stops at the last entry; turning wraps.
    c.SetIndex(9);
    EXPECT_EQ(c.index(), 4);
    c.TurnRight();
    EXPECT_EQ(c.current(), 101);

    HeroCarousel empty;
    empty.Build(0, {101});
    empty.TurnLeft();
    empty.TurnRight();
    EXPECT_EQ(empty.index(), 0);
    EXPECT_EQ(empty.current(), 0);
}

}  // namespace
}  // namespace hl
