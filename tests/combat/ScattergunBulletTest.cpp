/*
 * Checks whom a blast hits and how long it lives. Each test fires the blast template through
 * BulletManager, steps frames, then reads the targets, the bullet or the weapon pool. The blast is
 * expected to stay where it was fired.
 */
#include "ProjectileTestWorld.h"
#include "combat/ScattergunBullet.h"

#include <gtest/gtest.h>

#include <vector>

namespace hl {
namespace {

class ScattergunBulletTest : public test::ProjectileWorld {
  protected:
    ScattergunBullet* Blast(float damage = 10.0f) {
        GameObject* go =
            BulletManager::Instance().Shoot("PrjTest_Blast", glm::vec3(0.0f), 0.0f, damage, true, 1);
        return go ? go->GetComponent<ScattergunBullet>() : nullptr;
    }
};

TEST_F(ScattergunBulletTest, HitsEveryEnemyInItsBoxOnceAndObstaclesFourTimesOver) {
    std::vector<ZombieObs*> crowd;
    // The crowd stands from x = 0.5 to 4.7, inside the 0 to 6 box. The wall at 1 must not shield
    // those behind it.
    for (int i = 0; i < 7; ++i)
        crowd.push_back(Enemy(0.5f + 0.7f * i));
    ZombieObs* outside = Enemy(9.0f);
    test::TestObstacle* drum = Obstacle(2.0f, true);
    Wall(1.0f);
    ScattergunBullet* s = Blast(12.0f);
    ASSERT_NE(s, nullptr);
    Run(0.2f);
    for (ZombieObs* z : crowd)
        EXPECT_FLOAT_EQ(z->hp, 88.0f);
    EXPECT_FLOAT_EQ(outside->hp, 100.0f);
    EXPECT_EQ(drum->hits, 1);
    EXPECT_EQ(drum->lastDamageTims, 4);
    EXPECT_TRUE(s->isActive);
    EXPECT_FLOAT_EQ(s->transform()->position().x, 0.0f);
}

TEST_F(ScattergunBulletTest, LastsThreeTenthsOfASecondFromItsLatestFire) {
    ScattergunBullet* s = Blast();
    Run(0.26f);
    EXPECT_TRUE(s->isActive);
    Run(0.06f);
    EXPECT_FALSE(s->isActive);
    EXPECT_FALSE(WeaponPool()->IsSpawned(s->gameObject()));

    // Fired again while live, the pending end moves.
    s = Blast();
    Run(0.2f);
    // Fired again at 0.2 s, the end moves from 0.3 to 0.5 s: still live at 0.4, gone at 0.52.
    s->Fire(10.0f, 0.0f, false, 1);
    Run(0.2f);
    EXPECT_TRUE(s->isActive);
    Run(0.12f);
    EXPECT_FALSE(s->isActive);
}

}  // namespace
}  // namespace hl
