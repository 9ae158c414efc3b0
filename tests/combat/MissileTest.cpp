#include "ProjectileTestWorld.h"
#include "combat/Missile.h"
#include "combat/WeaponComponents.h"

#include <gtest/gtest.h>

#include <vector>

namespace hl {
namespace {

// The shipped missile, fired from (1, 1.5) as a launcher held by the hero at the origin would.
class MissileTest : public test::ProjectileWorld {
  protected:
    static constexpr float kStartX = 1.0f;
    static constexpr float kStartY = 1.5f;

    void SetUp() override {
        ProjectileWorld::SetUp();
        RegisterWeaponComponents();  // the missile goes with its launcher
    }

    Missile* Fire(float speed = 0.0f, float damage = 70.0f) {
        GameObject* go = BulletManager::Instance().Shoot("Bullet_Missile", glm::vec3(kStartX, kStartY, 0.0f),
                                                         speed, damage, true, 1);
        return go ? go->GetComponent<Missile>() : nullptr;
    }
    // The explosion effects now playing.
    std::vector<GameObject*> Explosions() const {
        std::vector<GameObject*> out;
        for (Transform* t : ParticlePool()->transform()->children())
            if (t->gameObject()->name == "FX_feidabaozha" && ParticlePool()->IsSpawned(t->gameObject()))
                out.push_back(t->gameObject());
        return out;
    }
};

TEST_F(MissileTest, DipsThenRushesTwentyFiveUnitsAheadForHalfASecondWhateverItsSpeed) {
    struct Case {
        bool right;
        float speed;
    };
    for (const Case& c : {Case{true, 0.0f}, Case{true, 100.0f}, Case{false, 40.0f}}) {
        SCOPED_TRACE(testing::Message() << (c.right ? "right " : "left ") << c.speed);
        HeroLocator::SetFacesRight(c.right);
        const float ahead = c.right ? 1.0f : -1.0f;
        Missile* m = Fire(c.speed);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->targetPos, glm::vec3(kStartX + 25.0f * ahead, kStartY + 1.5f, 0.0f));
        Run(0.1f);
        EXPECT_NEAR(m->transform()->position().y, kStartY - 1.5f, 0.05f);
        EXPECT_NEAR(m->transform()->position().x, kStartX, 0.05f);
        // Always towards the target, slow at first and then ever faster: less than a unit in the first
        // half of the rush, three quarters of the way in the next 0.18 s.
        float lastX = m->transform()->position().x;
        float xAtHalf = 0.0f;
        for (int frame = 1; frame <= 19; ++frame) {
            Run(0.02f);
            const float x = m->transform()->position().x;
            EXPECT_GE((x - lastX) * ahead, 0.0f) << frame;
            lastX = x;
            if (frame == 10) xAtHalf = x;
        }
        EXPECT_LT((xAtHalf - kStartX) * ahead, 1.0f);
        EXPECT_GT((lastX - kStartX) * ahead, 17.0f);
        EXPECT_TRUE(m->isActive);  // 0.48 s
        Run(0.04f);
        EXPECT_FALSE(m->isActive);
        EXPECT_FALSE(WeaponPool()->IsSpawned(m->gameObject()));
        EXPECT_NEAR(m->transform()->position().x, m->targetPos.x, 1e-3f);
        EXPECT_NEAR(m->transform()->position().y, m->targetPos.y, 1e-3f);
        EXPECT_TRUE(Explosions().empty());  // it reached its end without meeting anything
    }
}

TEST_F(MissileTest, TheBlastHurtsEveryAttackableEnemyInReachOnce) {
    ZombieObs* first = Enemy(3.0f);
    ZombieObs* twoAreas = Enemy(7.0f);
    GameObject* second = GameObject::Create("BeAttackCollider2", twoAreas->transform());
    second->tag = "ZombieBeAttack";
    auto* box = second->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(glm::vec3(0.5f, 2.0f, 1.0f));
    ZombieObs* edge = Enemy(9.5f);
    ZombieObs* boss = Enemy(5.0f, 500.0f, false);
    ZombieObs* outOfReach = Enemy(12.5f);
    Missile* m = Fire();
    Run(0.6f);
    // It went off at the first enemy, about 2.2 units along: everything within 8 units took 70 once.
    EXPECT_FALSE(m->isActive);
    EXPECT_FLOAT_EQ(first->hp, 30.0f);
    EXPECT_FLOAT_EQ(twoAreas->hp, 30.0f);
    EXPECT_FLOAT_EQ(edge->hp, 30.0f);
    EXPECT_FLOAT_EQ(boss->hp, 500.0f);
    EXPECT_FLOAT_EQ(outOfReach->hp, 100.0f);
    // One explosion, a unit past the missile and in front of the road.
    ASSERT_EQ(Explosions().size(), 1u);
    const glm::vec3 at = Explosions()[0]->transform()->position();
    EXPECT_NEAR(at.x, 3.2f, 0.5f);
    EXPECT_FLOAT_EQ(at.z, -3.0f);
}

TEST_F(MissileTest, PassesThroughABossThatCannotBeHurtYet) {
    ZombieObs* boss = Enemy(3.0f, 500.0f, false);
    ZombieObs* behind = Enemy(6.0f);
    Missile* m = Fire();
    Run(0.3f);
    EXPECT_FLOAT_EQ(boss->hp, 500.0f);
    Run(0.3f);
    EXPECT_FALSE(m->isActive);
    EXPECT_FLOAT_EQ(boss->hp, 500.0f);
    EXPECT_FLOAT_EQ(behind->hp, 30.0f);
    EXPECT_EQ(Explosions().size(), 1u);
}

TEST_F(MissileTest, WallsAndObstaclesThatTakeTheHitSetItOffWithoutABlast) {
    struct Case {
        const char* what;
        bool obstacle;
        bool absorbs;
        bool explodesThere;
    };
    for (const Case& c : {Case{"wall", false, false, true}, Case{"drum", true, true, true},
                          Case{"drum refusing", true, false, false}}) {
        SCOPED_TRACE(c.what);
        GameObject* blocker = nullptr;
        test::TestObstacle* drum = nullptr;
        if (c.obstacle) {
            drum = Obstacle(3.0f, c.absorbs);
            blocker = drum->gameObject();
        } else {
            blocker = Wall(3.0f);
        }
        ZombieObs* behind = Enemy(6.0f);
        Missile* m = Fire();
        Run(0.6f);
        EXPECT_FALSE(m->isActive);
        if (drum) {
            EXPECT_EQ(drum->hits, 1);
            EXPECT_EQ(drum->lastDamageTims, 1);
        }
        // Set off at the blocker, it hurts no one; let through, it finds the enemy behind.
        EXPECT_FLOAT_EQ(behind->hp, c.explodesThere ? 100.0f : 30.0f);
        ASSERT_EQ(Explosions().size(), 1u);
        EXPECT_NEAR(Explosions()[0]->transform()->position().x, c.explodesThere ? 3.2f : 6.2f, 0.6f);
        GameObject::Destroy(blocker);
        GameObject::Destroy(behind->gameObject());
        Run(1.2f);
    }
}

}  // namespace
}  // namespace hl
