/*
 * Launches the strike of four bombs and steps the world until they go off, checking their paths,
 * the isFlyBombing flag and the damage of the blast. Bombs() lists only bombs still out of the
 * pool, so a test that follows one to its explosion takes the list right after Launch and keeps
 * the pointers.
 */
#include "ProjectileTestWorld.h"
#include "combat/FlyBomb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace hl {
namespace {

class FlyBombTest : public test::ProjectileWorld {
  protected:
    // The pool's children can include idle objects and other drops, so both the component and the
    // spawned state are checked.
    std::vector<FlyBomb*> Bombs() {
        std::vector<FlyBomb*> out;
        for (Transform* t : DropPool()->transform()->children())
            if (auto* b = t->gameObject()->GetComponent<FlyBomb>();
                b && DropPool()->IsSpawned(t->gameObject()))
                out.push_back(b);
        // In launch order: the first bomb is the fastest.
        std::sort(out.begin(), out.end(), [](FlyBomb* a, FlyBomb* b) { return a->speed > b->speed; });
        return out;
    }
    static Pool* DropPool() { return PoolManager::Get("DropItemPool"); }
};

TEST_F(FlyBombTest, FourBombsSlideDownInFrontOfTheHeroFastestFirst) {
    // Offsets from the hero's x, in launch order. Each bomb travels 18 units forward. The left row
    // is not a bomb-for-bomb mirror: start places still run from left to right, so there the
    // fastest bomb lands farthest ahead, at -19.
    struct Case {
        bool right;
        float startX[4];
        float landX[4];
    };
    hero_->transform()->SetPosition(glm::vec3(50.0f, 1.0f, 0.0f));
    for (const Case& c :
         {Case{true, {-23, -15, -7, 1}, {-5, 3, 11, 19}}, Case{false, {-1, 7, 15, 23}, {-19, -11, -3, 5}}}) {
        SCOPED_TRACE(c.right);
        HeroLocator::SetFacesRight(c.right);
        FlyBombManager::Instance().Launch();
        std::vector<FlyBomb*> bombs = Bombs();
        ASSERT_EQ(bombs.size(), 4u);
        std::vector<float> landed(4, 0.0f);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(bombs[i]->transform()->position().x, 50.0f + c.startX[i], 1e-4f);
            // The hero stands at height 1, so the bombs start 20 above it.
            EXPECT_NEAR(bombs[i]->transform()->position().y, 21.0f, 1e-4f);
            EXPECT_FLOAT_EQ(bombs[i]->speed, 100.0f - 20.0f * i);
            EXPECT_TRUE(bombs[i]->isActive);
        }
        // Where each one was when it went off.
        for (int frame = 0; frame < 100 && !Bombs().empty(); ++frame) {
            // Overwritten while the bomb is active, so the last place before the explosion
            // remains. It can lag the landing by a frame's travel, hence the wide tolerance below.
            for (int i = 0; i < 4; ++i)
                if (bombs[i]->isActive) landed[i] = bombs[i]->transform()->position().x;
            Run(0.02f);
        }
        ASSERT_TRUE(Bombs().empty());
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(landed[i], 50.0f + c.landX[i], 1.5f);
    }
}

TEST_F(FlyBombTest, ProtectionEndsAtTheFirstExplosion) {
    FlyBombManager::Instance().Launch();
    EXPECT_TRUE(data_->isFlyBombing);
    std::vector<FlyBomb*> bombs = Bombs();
    while (bombs[0]->isActive) {
        EXPECT_TRUE(data_->isFlyBombing);
        Run(0.02f);
    }
    EXPECT_FALSE(data_->isFlyBombing);
    // The slowest bomb is still falling, so the flag does not wait for the whole strike.
    EXPECT_TRUE(bombs[3]->isActive);
}

TEST_F(FlyBombTest, BombsAlreadyFallingKeepFallingWhileThePauseLasts) {
    FlyBombManager::Instance().Launch();
    data_->IsPause(true);
    Run(1.0f);
    EXPECT_TRUE(Bombs().empty());
    EXPECT_FALSE(data_->isFlyBombing);
    EXPECT_TRUE(data_->IsPause());
}

TEST_F(FlyBombTest, TheBlastTakesAShareOfFullHealthFromEnemiesInReach) {
    // The first bomb lands near x = -5 for a hero at 0 facing right.
    ZombieObs* near = Enemy(-5.0f, 200.0f);
    // The second bomb would land here. This enemy is 8 units from the first blast, and the loop
    // below stops before the second.
    ZombieObs* edge = Enemy(3.0f, 200.0f);
    ZombieObs* hidden = Enemy(-6.0f, 200.0f, false);
    ZombieObs* dying = Enemy(-4.0f, 200.0f);
    dying->hp = 40.0f;  // less than a quarter of its full health is left
    FlyBombManager::Instance().Launch();
    std::vector<FlyBomb*> bombs = Bombs();
    for (FlyBomb* b : bombs)
        b->effectRadius = 4.0f;
    while (bombs[0]->isActive)
        Run(0.02f);
    // A quarter of the full 200 is 50. The dying enemy loses the same 50, more than its 40; a
    // quarter of what it had left would have spared it.
    EXPECT_FLOAT_EQ(near->hp, 150.0f);
    EXPECT_FLOAT_EQ(edge->hp, 200.0f);
    EXPECT_FLOAT_EQ(hidden->hp, 200.0f);
    EXPECT_FALSE(dying->isActive);
}

// In 0.3 s the fastest bomb covers 30 units but starts only 20 above the hero. A landing check
// that needed a close match in height would be jumped over, and the protection would stay on.
TEST_F(FlyBombTest, ALongFrameDoesNotCarryABombPastTheHerosHeight) {
    FlyBombManager::Instance().Launch();
    // One frame moves the fastest bomb far below the hero.
    engine_.RunFrames(1, 0.3f);
    Run(0.02f);
    EXPECT_LT(Bombs().size(), 4u);
    EXPECT_FALSE(data_->isFlyBombing);
}

}  // namespace
}  // namespace hl
