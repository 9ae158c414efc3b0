/*
 * Fires projectiles through BulletManager into a test world, steps time with Run, and checks what
 * was hit and whether the projectile went back to the weapon pool. Distances, speeds and run times
 * are chosen together, so changing one can move a hit outside the time a test waits for it. Cases
 * in a loop share one world, so several of them end with an extra run that lets a leftover bullet
 * expire before the next shot. Bullet pointers are still read after recycling, because the pool
 * keeps the instance.
 */
#include "ProjectileTestWorld.h"
#include "combat/BulletShellManager.h"
#include "combat/OnceBullet.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace hl {
namespace {

class BulletTest : public test::ProjectileWorld {
  protected:
    // Starts the bullet at z = 5, off the road's plane, so a hit on enemies at depth 0 also
    // depends on the shot being moved there. Returns null when the manager fires nothing.
    OnceBullet* Shoot(float speed, int throughNum, float damage = 10.0f, float x = 0.0f) {
        GameObject* go = BulletManager::Instance().Shoot("PrjTest_Bullet", glm::vec3(x, 0.0f, 5.0f), speed,
                                                         damage, false, throughNum);
        return go ? go->GetComponent<OnceBullet>() : nullptr;
    }
};

TEST_F(BulletTest, PassesThroughAsManyAttackableEnemiesAsItMay) {
    struct Case {
        int throughNum;
        int damaged;
        bool goneAtLastHit;  // recycled before it reached the enemies behind
    };
    // The enemies stand at 2, 4, 6, 8 and 10. At speed 30 the bullet covers 13.5 units in 0.45 s,
    // past the last one but still within its half-second life, so with 8 passes it hits all five
    // and is still active.
    for (const Case& c : {Case{1, 1, true}, Case{3, 3, true}, Case{5, 5, true}, Case{8, 5, false}}) {
        SCOPED_TRACE(c.throughNum);
        std::vector<ZombieObs*> line;
        for (int i = 0; i < 5; ++i)
            line.push_back(Enemy(2.0f + 2.0f * i));
        OnceBullet* b = Shoot(30.0f, c.throughNum);
        ASSERT_NE(b, nullptr);
        Run(0.45f);
        int damaged = 0;
        for (ZombieObs* z : line)
            damaged += z->hp < 100.0f ? 1 : 0;
        EXPECT_EQ(damaged, c.damaged);
        EXPECT_EQ(b->throughZombieCount, c.damaged);
        EXPECT_EQ(!b->isActive, c.goneAtLastHit);
        for (int i = 0; i < c.damaged; ++i)
            EXPECT_FLOAT_EQ(line[i]->hp, 90.0f);
        for (ZombieObs* z : line)
            GameObject::Destroy(z->gameObject());
        // The 8-pass bullet is still flying here; this outlasts its life, so it cannot hit the
        // next line of enemies.
        Run(0.6f);
    }
}

TEST_F(BulletTest, AnEnemyThatCannotBeHurtYetIsFlownThrough) {
    ZombieObs* boss = Enemy(2.0f, 500.0f, false);
    ZombieObs* behind = Enemy(5.0f);
    // With a single pass allowed, the second enemy is hurt only if the first one did not use that
    // pass up.
    OnceBullet* b = Shoot(30.0f, 1);
    Run(0.3f);
    EXPECT_FLOAT_EQ(boss->hp, 500.0f);
    EXPECT_FLOAT_EQ(behind->hp, 90.0f);
    EXPECT_FALSE(b->isActive);
}

TEST_F(BulletTest, FliesTheWayTheHeroFacesAtDepthZero) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        HeroLocator::SetFacesRight(right);
        OnceBullet* b = Shoot(10.0f, 1);
        EXPECT_FLOAT_EQ(b->transform()->position().z, 0.0f);
        // 10 units per second for 0.2 s gives 2 units, to the side faced when the shot was fired.
        Run(0.2f);
        const float x = b->transform()->position().x;
        EXPECT_NEAR(x, right ? 2.0f : -2.0f, 0.05f);
        Run(0.5f);
    }
}

TEST_F(BulletTest, LivesHalfASecondOrTwentyFiveUnitsFromTheHero) {
    struct Case {
        float speed;
        float heroX;
        float at;
        bool active;
    };
    // Slow: only the time limit can end it. Fast: 25 units come after 0.25 s. A hero walking after it
    // keeps the distance short, so the time limit ends it.
    for (const Case& c :
         {Case{1.0f, 0.0f, 0.46f, true}, Case{1.0f, 0.0f, 0.54f, false}, Case{100.0f, 0.0f, 0.2f, true},
          Case{100.0f, 0.0f, 0.3f, false}, Case{60.0f, 20.0f, 0.46f, true}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " at " << c.at);
        // Only the hero moves; the shot still starts at x = 0. At speed 60 it is at 27.6 after
        // 0.46 s, beyond 25 from its start but only 7.6 from a hero at 20.
        hero_->transform()->SetPosition(glm::vec3(c.heroX, 0.0f, 0.0f));
        OnceBullet* b = Shoot(c.speed, 1);
        Run(c.at);
        EXPECT_EQ(b->isActive, c.active);
        EXPECT_EQ(WeaponPool()->IsSpawned(b->gameObject()), c.active);
        Run(0.6f);
        EXPECT_FALSE(b->isActive);
        hero_->transform()->SetPosition(glm::vec3(0.0f));
    }
}

TEST_F(BulletTest, ObstaclesStopItOnlyWhenTheyTakeTheHit) {
    for (bool absorbs : {true, false}) {
        SCOPED_TRACE(absorbs);
        test::TestObstacle* o = Obstacle(2.0f, absorbs);
        ZombieObs* behind = Enemy(5.0f);
        OnceBullet* b = Shoot(30.0f, 1);
        Run(0.3f);
        EXPECT_EQ(o->hits, 1);
        EXPECT_EQ(o->lastDamageTims, 1);
        // The obstacle is hit once either way. If it does not absorb the hit, the bullet keeps its
        // one pass for the enemy behind, so it ends inactive in both cases.
        EXPECT_EQ(behind->hp < 100.0f, !absorbs);
        EXPECT_FALSE(b->isActive);
        GameObject::Destroy(o->gameObject());
        GameObject::Destroy(behind->gameObject());
        Run(0.6f);
    }
}

TEST_F(BulletTest, AWallStopsItWithASpark) {
    Wall(3.0f);
    ZombieObs* behind = Enemy(5.0f);
    OnceBullet* b = Shoot(30.0f, 1);
    // Counted after the shot, so only effects that appear during the flight make a difference.
    const int effectsBefore = ParticlePool()->SpawnedCount();
    Run(0.3f);
    EXPECT_FALSE(b->isActive);
    EXPECT_FLOAT_EQ(behind->hp, 100.0f);
    // One spark is out (from the instances built ahead of play), and nothing else.
    EXPECT_EQ(ParticlePool()->SpawnedCount(), effectsBefore + 1);
}

TEST_F(BulletTest, IsReturnedOncePerShot) {
    OnceBullet* b = Shoot(1.0f, 1);
    const int spawned = WeaponPool()->SpawnedCount();
    b->Recycle();
    // The second call must change nothing: the spawned count may drop by one only.
    b->Recycle();
    EXPECT_EQ(WeaponPool()->SpawnedCount(), spawned - 1);
    // The pool hands the same instance out again for the next shot.
    EXPECT_EQ(Shoot(1.0f, 1), b);
}

TEST_F(BulletTest, ATemplateWithoutABulletLosesTheShot) {
    for (const char* name : {"PrjTest_NoBullet", "PrjTest_NoSuchTemplate"}) {
        SCOPED_TRACE(name);
        // A fresh capture for each name, so an error logged for the first cannot satisfy the check
        // for the second.
        Log::Capture log;
        EXPECT_EQ(BulletManager::Instance().Shoot(name, glm::vec3(0.0f), 10.0f, 5.0f, false, 1), nullptr);
        EXPECT_TRUE(log.Contains(Log::Level::Error, name));
        // A template that spawns but has no bullet must not stay out of the pool.
        EXPECT_EQ(WeaponPool()->SpawnedCount(), 0);
    }
}

TEST_F(BulletTest, ShippedProjectilesFireFromTheirPool) {
    for (const char* name :
         {"Bullet_Pistol", "Bullet_Rifle", "Bullet_Gatling", "Bullet_Violent", "Bullet_Scatter"}) {
        SCOPED_TRACE(name);
        Log::Capture log;
        GameObject* go = BulletManager::Instance().Shoot(name, glm::vec3(0.0f), 40.0f, 5.0f, false, 1);
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(go->GetComponent<Bullet>()->isActive);
        EXPECT_FALSE(log.Contains(Log::Level::Error, ""));
    }
}

TEST_F(BulletTest, ShellsAreThrownBackAndReturnAfterTheirLife) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        GameObject* shell = BulletShellManager::Instance().Eject(glm::vec3(0.0f, 2.0f, 0.0f), right);
        ASSERT_NE(shell, nullptr);
        Run(0.1f);
        const glm::vec3 p = shell->transform()->position();
        // Facing right throws the shell towards negative x, and facing left the other way.
        EXPECT_EQ(p.x < 0.0f, right);
        EXPECT_GT(p.y, 2.0f);
        // 0.7 s after ejection in all, by which time the shell's life is over.
        Run(0.6f);
        EXPECT_FALSE(WeaponPool()->IsSpawned(shell));
    }
}

}  // namespace
}  // namespace hl
