/*
 * Checks the damage roll and the use of bullets, both static calls on Weapon that work on the
 * run's GameData. The world must exist first, since the tests set the multiplier and the stock
 * through it. Rolls are random, so they are repeated and judged by their count.
 */
#include "combat/Weapon.h"

#include "combat/WeaponTestWorld.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

TEST(WeaponDamage, CriticalChanceAndTheRunMultiplier) {
    test::WeaponWorld world;
    struct Case {
        float critical, addition;
        int expectCritical;  // 0 never, 1 always, -1 some of both
        float normal, crit;
    };
    // A critical hit is 2.5 times the normal one and the run multiplier applies to both: 10 * 2 =
    // 20, and 20 * 2.5 = 50.
    const Case cases[] = {
        {0.0f, 1.0f, 0, 10.0f, 25.0f},   {100.0f, 1.0f, 1, 10.0f, 25.0f}, {0.0f, 2.0f, 0, 20.0f, 50.0f},
        {100.0f, 2.0f, 1, 20.0f, 50.0f}, {50.0f, 1.0f, -1, 10.0f, 25.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.critical);
        world.data->weaponDamageAddition = c.addition;
        int criticals = 0;
        constexpr int kRolls = 400;
        for (int i = 0; i < kRolls; ++i) {
            const Weapon::DamageRoll roll = Weapon::RollDamage(10.0f, c.critical);
            EXPECT_FLOAT_EQ(roll.damage, roll.isCritical ? c.crit : c.normal);
            criticals += roll.isCritical ? 1 : 0;
        }
        if (c.expectCritical == 0) {
            EXPECT_EQ(criticals, 0);
        } else if (c.expectCritical == 1) {
            EXPECT_EQ(criticals, kRolls);
        } else {
            // At 50 percent about 200 of 400 are expected. The bounds of 100 and 300 are so wide
            // that chance alone will practically not fail the test.
            EXPECT_GT(criticals, kRolls / 4);
            EXPECT_LT(criticals, kRolls * 3 / 4);
        }
    }
}

TEST(WeaponDamage, BulletUseTakesFromTheRunStock) {
    test::WeaponWorld world;
    // With an argument bulletCount sets the stock; without one it reads it.
    world.data->bulletCount(5);
    Weapon::UseBullets(3);
    EXPECT_EQ(world.data->bulletCount(), 2);
    Weapon::UseBullets(3);
    EXPECT_EQ(world.data->bulletCount(), 0);  // never below 0
}

}  // namespace
}  // namespace hl
