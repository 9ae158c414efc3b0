// The spider's leap and the minotaur's charge on top of the common enemy behaviour.
#include "EnemyTestWorld.h"

#include "combat/MinotaurObs.h"
#include "combat/SpiderObs.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

class SpiderMinotaurTest : public test::EnemyTestWorld {
  protected:
    // A pause needs both calls: one sets the flag in the game data, the other holds the enemies
    // through their manager.
    void PauseGame(bool on) {
        data_->IsPause(on);
        manager_->SetZombiePause(on);
    }
};

TEST_F(SpiderMinotaurTest, ASpiderLeapsFromBeyondFifteenUnitsThenWaitsTwoSecondsOfWalking) {
    struct Case {
        float x;
        bool leaps;
    };
    // 15 units exactly is still walking distance. The case at -16 checks that distance is taken
    // without sign and that the leap goes right.
    for (const Case& c : {Case{16.0f, true}, Case{15.0f, false}, Case{-16.0f, true}}) {
        SCOPED_TRACE(c.x);
        hero_->transform()->SetPosition(glm::vec3(0.0f));
        const float toHero = c.x > 0.0f ? -1.0f : 1.0f;
        auto* spider = SpawnWalking<SpiderObs>("EnmTest_Spider", 4, c.x);
        // One frame is enough for the enemy to choose between walking and leaping.
        Run(0.02f);
        if (!c.leaps) {
            EXPECT_TRUE(spider->isMoving);
            EXPECT_FLOAT_EQ(VelocityX(spider), 2.0f * toHero);
            // Ends this case's spider before the next one is spawned.
            spider->Dead();
            continue;
        }
        EXPECT_FALSE(spider->isMoving);
        EXPECT_FLOAT_EQ(VelocityX(spider), 10.0f * toHero);
        EXPECT_TRUE(Anim(spider)->GetTrigger("MoveAttackTrigger"));
        EXPECT_FLOAT_EQ(spider->skillCoolTime, SpiderObs::kSkillCoolTime);
        Run(1.0f);
        EXPECT_TRUE(spider->isMoving);
        // One second at 10 units per second takes the spider from 16 to about 6. The 0.5 of slack
        // is two and a half frames of leaping.
        EXPECT_NEAR(X(spider), c.x + 10.0f * toHero, 0.5f);

        // Far off again at once; the cool-down does not run while the spider is held.
        hero_->transform()->SetPosition(glm::vec3(-30.0f * toHero, 0.0f, 0.0f));
        spider->SetZombieIdle();
        // Longer than the two-second cool-down: if it ran while idle, the spider would leap as
        // soon as it walked again.
        Run(3.0f);
        spider->SetZombieWalk();
        // The spider starts 24 units from the hero and walks about 3.8, so distance allows a leap
        // throughout and only the cool-down holds it back.
        Run(1.9f);
        EXPECT_TRUE(spider->isMoving);
        EXPECT_FLOAT_EQ(std::abs(VelocityX(spider)), 2.0f);
        Run(0.14f);
        EXPECT_FALSE(spider->isMoving);
        EXPECT_FLOAT_EQ(std::abs(VelocityX(spider)), 10.0f);
        spider->Dead();
    }
}

TEST_F(SpiderMinotaurTest, ALeapHoldsThroughAPauseAndAnAnimationEventMayEndItEarly) {
    auto* spider = SpawnWalking<SpiderObs>("EnmTest_Spider", 4, 20.0f);
    Run(0.02f);
    Run(0.5f);
    PauseGame(true);
    const float x = X(spider);
    // As long as a whole leap; if the leap's clock ran during the pause, it would be over on
    // resuming.
    Run(1.0f);
    EXPECT_FALSE(spider->isMoving);
    EXPECT_FLOAT_EQ(X(spider), x);
    PauseGame(false);
    EXPECT_FLOAT_EQ(VelocityX(spider), -10.0f);  // the leap goes on
    Run(0.4f);
    EXPECT_FALSE(spider->isMoving);
    EXPECT_NEAR(X(spider), x - 4.0f, 0.25f);
    // About 0.92 s of the one-second leap has run, so the walk in the next frame comes from this
    // call and not from the leap's own end.
    spider->OnSkillComplete();
    Run(0.02f);
    EXPECT_TRUE(spider->isMoving);
    EXPECT_FLOAT_EQ(VelocityX(spider), -2.0f);
}

TEST_F(SpiderMinotaurTest, AMinotaurChargesOnlyFromBeyondTenUnits) {
    for (float x : {10.0f, 10.1f}) {
        SCOPED_TRACE(x);
        hero_->transform()->SetPosition(glm::vec3(0.0f));
        auto* minotaur = SpawnWalking<MinotaurObs>("EnmTest_Minotaur", 5, x);
        Run(0.02f);
        if (x <= 10.0f) {
            EXPECT_TRUE(minotaur->isMoving);
            EXPECT_FALSE(minotaur->IsCharging());
            EXPECT_FLOAT_EQ(VelocityX(minotaur), -1.8f);
            minotaur->Dead();
            continue;
        }
        // Head down for 0.6 s, 0.6 s at 20 units per second, 0.6 s to get up, then it walks.
        EXPECT_FALSE(minotaur->isMoving);
        EXPECT_TRUE(minotaur->IsCharging());
        EXPECT_TRUE(Anim(minotaur)->GetTrigger("SkillTrigger"));
        EXPECT_TRUE(Anim(minotaur)->GetBool("IsSkilling"));
        Run(0.5f);
        EXPECT_FLOAT_EQ(VelocityX(minotaur), 0.0f);
        // Still in the wind-up, about 0.52 s in, so it has not left its place.
        EXPECT_NEAR(X(minotaur), x, 1e-4f);
        Run(0.2f);
        EXPECT_FLOAT_EQ(VelocityX(minotaur), -20.0f);
        Run(0.56f);  // each beat may end a frame late: 30 steps of 0.02 s fall a hair short of 0.6 s
        EXPECT_FLOAT_EQ(VelocityX(minotaur), 0.0f);
        EXPECT_FALSE(Anim(minotaur)->GetBool("IsSkilling"));
        // 0.6 s at 20 units per second is 12 units, from 10.1 to about -1.9.
        EXPECT_NEAR(X(minotaur), x - 12.0f, 0.5f);
        // From -1.9 the hero is about 6 units away, under the 10 a charge needs, so the minotaur
        // can only walk once it is up.
        hero_->transform()->SetPosition(glm::vec3(-8.0f, 0.0f, 0.0f));  // ahead again, out of reach
        Run(0.5f);
        EXPECT_FALSE(minotaur->isMoving);
        Run(0.16f);
        EXPECT_TRUE(minotaur->isMoving);
        EXPECT_FALSE(minotaur->IsCharging());
        EXPECT_TRUE(Anim(minotaur)->GetBool("IsWalk"));
        minotaur->Dead();
    }
}

TEST_F(SpiderMinotaurTest, AMinotaurThatRunsIntoTheHeroStopsHurtsAndWalksOn) {
    auto* minotaur = SpawnWalking<MinotaurObs>("EnmTest_Minotaur", 5, 12.0f);
    Run(0.02f);
    Run(0.8f);  // running
    ASSERT_FLOAT_EQ(VelocityX(minotaur), -20.0f);
    // Called directly, because after about 0.2 s of running the minotaur is only near x = 8 and
    // has not reached the hero.
    minotaur->GetItem();
    EXPECT_FLOAT_EQ(VelocityX(minotaur), 0.0f);
    EXPECT_FALSE(minotaur->IsCharging());
    EXPECT_FALSE(Anim(minotaur)->GetBool("IsSkilling"));
    EXPECT_TRUE(minotaur->isMoving);
    EXPECT_FLOAT_EQ(HeroHp(), 75.0f);
    Run(0.5f);
    // From x = 8 the hero is within 10 units, so no new charge begins and the walking speed shows.
    EXPECT_FLOAT_EQ(VelocityX(minotaur), -1.8f);
}

// Whatever a special enemy had under way ends with its life: the corpse does not leap or charge on.
TEST_F(SpiderMinotaurTest, DeathEndsALeapOrACharge) {
    struct Case {
        const char* templateName;
        int row;
        float killAfter;
    };
    // The spider dies in mid-leap; the minotaur dies once with its head still down, before it has
    // any speed, and once while running.
    for (const Case& c : {Case{"EnmTest_Spider", 4, 0.3f}, Case{"EnmTest_Minotaur", 5, 0.3f},
                          Case{"EnmTest_Minotaur", 5, 0.8f}}) {
        SCOPED_TRACE(testing::Message() << c.templateName << " killed after " << c.killAfter);
        ZombieObs* z = SpawnWalking(c.templateName, c.row, 20.0f);
        Run(0.02f);
        Run(c.killAfter);
        ASSERT_FALSE(z->isMoving);  // in its skill
        z->Dead();
        const float x = X(z);
        // Outlasts what is left of either skill: a minotaur killed 0.3 s in has about 1.5 s of its
        // 1.8 to go. A beat still pending would set it moving here.
        Run(1.5f);
        EXPECT_FLOAT_EQ(VelocityX(z), 0.0f);
        EXPECT_FLOAT_EQ(X(z), x);
        EXPECT_FALSE(z->isMoving);
    }
}

}  // namespace
}  // namespace hl
