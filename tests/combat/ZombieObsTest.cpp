// The enemy's life on the road: walking and attacking (in scaled time), hits, bombs and pushes, the boss's
// rules, death with its rewards, the dissolve back into the pool, slow motion and pause.
#include "EnemyTestWorld.h"

#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ProgressBarNoMask.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

class ZombieObsTest : public test::EnemyTestWorld {
  protected:
    // The fallback of -1 lies outside the 0 to 1 range of the dissolve, so a material without the
    // value cannot pass for an untouched body at 0.
    static float Slice(ZombieObs* z) { return z->zombieMaterial->GetFloat(Material::kSliceAmount, -1.0f); }
    static Pool* ParticlePool() { return PoolManager::Get("ParticlePool"); }
};

// The enemy's range is 2 and the hero stands at 0, so 2.0 on either side is still in range and
// 2.01 is not. The comparison therefore includes the limit itself and ignores the side.
TEST_F(ZombieObsTest, AttacksAtExactlyItsRangeAndWalksAHairFurther) {
    struct Case {
        float x;
        bool attacks;
    };
    for (const Case& c : {Case{2.0f, true}, Case{-2.0f, true}, Case{2.01f, false}, Case{-2.01f, false}}) {
        SCOPED_TRACE(c.x);
        data_->curHp(100.0f);
        ZombieObs* z = SpawnWalking("EnmTest_Walker", 1, c.x);
        Run(0.02f);  // the first step of its behaviour
        if (c.attacks) {
            EXPECT_FLOAT_EQ(VelocityX(z), 0.0f);
            EXPECT_TRUE(Anim(z)->GetBool("IsIdle"));
            EXPECT_TRUE(Anim(z)->GetTrigger("StandAttackTrigger"));
            // The cool-down is loaded as the blow starts, not when it lands.
            EXPECT_FLOAT_EQ(z->attackTime, z->attackCoolTime);
            // The blow lands between 0.24 s and 0.34 s after it starts, and takes the row's attack
            // value of 10 from the hero's 100.
            Run(0.24f);
            EXPECT_FLOAT_EQ(HeroHp(), 100.0f);  // still winding up
            Run(0.1f);
            EXPECT_FLOAT_EQ(HeroHp(), 90.0f);
            EXPECT_EQ(Playing("zombieAttack"), 1);
        } else {
            EXPECT_FLOAT_EQ(VelocityX(z), c.x > 0.0f ? -1.5f : 1.5f);
            EXPECT_TRUE(Anim(z)->GetBool("IsWalk"));
            EXPECT_FALSE(Anim(z)->GetTrigger("StandAttackTrigger"));
        }
        // Each case must end with its enemy out of action and the sounds stopped, or the next case
        // would count this one's blows and sounds as its own.
        z->Dead();
        audio_->StopAllSound();
    }
}

TEST_F(ZombieObsTest, ABlowMissesAHeroWhoSteppedAwayAndTheEnemyStillStandsItsTime) {
    ZombieObs* z = SpawnWalking("EnmTest_Walker", 1, 2.0f);
    Run(0.02f);  // the blow starts
    Run(0.1f);
    // The hero leaves during the wind-up and is now 7 units away. The range is checked again when
    // the blow lands, so this one costs no health and plays the miss sound instead.
    hero_->transform()->SetPosition(glm::vec3(-5.0f, 0.0f, 0.0f));
    Run(0.3f);
    EXPECT_FLOAT_EQ(HeroHp(), 100.0f);
    EXPECT_EQ(Playing("ZombieAttackFail"), 1);
    EXPECT_EQ(Playing("zombieAttack"), 0);
    Run(1.0f);  // 1.42 s after the blow started
    EXPECT_FLOAT_EQ(VelocityX(z), 0.0f);
    EXPECT_FLOAT_EQ(X(z), 2.0f);
    // The enemy stands its ground until some moment between 1.42 s and 1.58 s, even though its
    // target left long before. That is shorter than the 2 s cool-down, so standing and cooling
    // down are separate timers.
    Run(0.16f);
    EXPECT_FLOAT_EQ(VelocityX(z), -1.5f);  // full speed again, towards the hero
}

// Slow motion stretches the walk, the recoil, the wind-up and the cool-down alike; the enemy keeps to the
// road when it sets off from a standstill.
TEST_F(ZombieObsTest, SlowMotionScalesWalkRecoilWindUpAndCoolDown) {
    // At 0.5 each speed is halved and each duration doubled: the walk drops from 1.5 to 0.75 and
    // the cool-down grows from 2 s to 4 s. Run counts unscaled time, which is why the waits are
    // divided by the factor.
    for (float bulletTime : {1.0f, 0.5f}) {
        SCOPED_TRACE(bulletTime);
        data_->bulletTime = bulletTime;
        data_->curHp(100.0f);
        const float recoil = ZombieObs::kGetShootTime / bulletTime;
        const float windUp = ZombieObs::kAttackHitDelay / bulletTime;
        const float coolDown = 2.0f / bulletTime;

        ZombieObs* walker = SpawnWalking("EnmTest_Walker", 1, 10.0f);
        Run(0.02f);
        EXPECT_FLOAT_EQ(VelocityX(walker), -1.5f * bulletTime);
        EXPECT_FLOAT_EQ(walker->thisRigid->velocity().y, 0.0f);
        ASSERT_TRUE(walker->BeAttack(1.0f, glm::vec3(10.0f, 1.0f, 0.0f), false));
        // Stops 0.06 s before the recoil should end, and the next wait goes 0.04 s past it, so a
        // recoil that ignored the factor would fail one of the two checks.
        Run(recoil - 0.06f);
        EXPECT_FLOAT_EQ(VelocityX(walker), 0.1f * bulletTime);  // backing away from the hero
        Run(0.1f);
        EXPECT_FLOAT_EQ(VelocityX(walker), -1.5f * bulletTime);
        EXPECT_FLOAT_EQ(walker->transform()->position().y, 0.0f);
        walker->Dead();

        SpawnWalking("EnmTest_Walker", 1, 2.0f);
        Run(0.02f);  // the first blow starts
        Run(windUp - 0.06f);
        EXPECT_FLOAT_EQ(HeroHp(), 100.0f);
        Run(0.1f);
        EXPECT_FLOAT_EQ(HeroHp(), 90.0f);
        // This ends 0.06 s short of one wind-up plus one cool-down after the first blow began, so
        // the second blow cannot have landed. The last wait adds a wind-up and 0.1 s, which leaves
        // room for one more blow and not for two.
        Run(coolDown - 0.1f);  // the second blow starts after the cool-down and lands a wind-up later
        EXPECT_FLOAT_EQ(HeroHp(), 90.0f);
        Run(windUp + 0.1f);
        EXPECT_FLOAT_EQ(HeroHp(), 80.0f);
        // The attacker is still alive here, so it is taken off the road before the next round
        // starts another one at the same place.
        manager_->RecycleAllZombie();
        audio_->StopAllSound();
    }
}

TEST_F(ZombieObsTest, WeaponHitsTakeHealthAndTheHitAtZeroKills) {
    struct Case {
        float damage;
        bool dies;
    };
    // A hit of 99.9 leaves 0.1 health and the enemy lives, while 100 leaves exactly 0 and kills.
    // Health is not held at zero: 250 leaves -150.
    for (const Case& c : {Case{99.9f, false}, Case{100.0f, true}, Case{250.0f, true}}) {
        SCOPED_TRACE(c.damage);
        ZombieObs* z = SpawnWalking("EnmTest_Walker", 1, 10.0f);
        // Effects of earlier cases may still be out, so the checks compare with this count and not
        // with zero.
        const int effectsBefore = ParticlePool()->SpawnedCount();
        EXPECT_TRUE(z->BeAttack(c.damage, glm::vec3(10.3f, 1.7f, 0.0f), true));
        EXPECT_FLOAT_EQ(z->hp, 100.0f - c.damage);
        EXPECT_EQ(z->isActive, !c.dies);
        EXPECT_TRUE(Anim(z)->GetTrigger("BeAttackTrigger") || c.dies);  // death drops a pending flinch
        if (c.dies) {
            // Two more effects and not three: the killing hit shows no hit effect of its own. It
            // still returns true, whereas a hit on the dead enemy is refused with false.
            EXPECT_EQ(ParticlePool()->SpawnedCount(), effectsBefore + 2);  // the two death effects
            EXPECT_FALSE(z->BeAttack(1.0f, glm::vec3(10.0f), false));
        } else {
            EXPECT_EQ(ParticlePool()->SpawnedCount(), effectsBefore + 1);
            Transform* fx = effects_->particleTrans;
            // The last argument of BeAttack picks the effect: true gives this one, while the boss
            // test passes false and gets FX_shouji01_hg.
            EXPECT_EQ(fx->gameObject()->name, "FX_shouji02_hg");
            // The height comes from the hit point, but x does not: 9 is one unit to the hero's
            // side of the enemy at 10, although the hit was at 10.3.
            EXPECT_EQ(fx->position(), glm::vec3(9.0f, 1.7f, -3.0f));
            EXPECT_FLOAT_EQ(z->curMoveSpeed, z->getShootMoveSpeed);
            z->Dead();
        }
    }
}

TEST_F(ZombieObsTest, ACampaignBossIgnoresEverythingUntilTheHudLetsItFightThenNeverFlinches) {
    ZombieObs* boss = Spawn("EnmTest_Boss", 9, 30.0f);
    Run(1.1f);  // born and walking
    ASSERT_TRUE(boss->isMoving);
    const float x = X(boss);
    // While the boss is not attackable, the weapon hit is refused and the bomb, the touch and the
    // knife do nothing. The touch is included, so the hero is not hurt by it either.
    EXPECT_FALSE(boss->BeAttack(100.0f, glm::vec3(x, 2.0f, 0.0f), false));
    boss->BeFlyBombDamage();
    boss->GetItem();
    boss->BeObstacleHurt();
    Run(0.4f);
    EXPECT_FLOAT_EQ(boss->hp, 1000.0f);
    EXPECT_FLOAT_EQ(HeroHp(), 100.0f);
    // The boss covers 0.4 units in 0.4 s at its own walking speed. A push would have moved it much
    // further.
    EXPECT_NEAR(X(boss), x - 0.4f, 0.03f);  // walked on, not pushed

    boss->isCanBeAttacke = true;  // the HUD, on the boss's arrival
    EXPECT_TRUE(boss->BeAttack(100.0f, glm::vec3(X(boss), 2.0f, 0.0f), false));
    EXPECT_FLOAT_EQ(boss->hp, 900.0f);
    // A weapon hit costs a boss health but neither slows it nor sets off a flinch, unlike the
    // plain enemy in the test above.
    EXPECT_FLOAT_EQ(boss->curMoveSpeed, boss->moveSpeed);
    EXPECT_FALSE(Anim(boss)->GetTrigger("BeAttackTrigger"));
    EXPECT_EQ(effects_->particleTrans->gameObject()->name, "FX_shouji01_hg");
    // A bomb makes even a boss back off.
    boss->BeFlyBombDamage();
    // The bomb takes a share of full health: 50 is a twentieth of 1000, while a twentieth of the
    // remaining 900 would have been 45.
    EXPECT_FLOAT_EQ(boss->hp, 850.0f);
    EXPECT_FLOAT_EQ(boss->curMoveSpeed, boss->getShootMoveSpeed);
    EXPECT_TRUE(Anim(boss)->GetTrigger("BeAttackTrigger"));
}

TEST_F(ZombieObsTest, DeathPaysOnceAndNothingAfterTheWin) {
    struct Case {
        const char* name;
        const char* templateName;
        int row;
        int deaths;
        bool won;
        bool lowQuality;
        float kills, bossKills, score, mp;
        int coin, jewel;
    };
    const Case cases[] = {
        {"coins always", "EnmTest_Walker", 1, 1, false, false, 1, 0, 10, 5, 5, 0},
        {"jewels always, coins never", "EnmTest_Walker", 2, 1, false, false, 1, 0, 10, 5, 0, 2},
        {"killed twice", "EnmTest_Walker", 1, 2, false, false, 1, 0, 10, 5, 5, 0},
        {"after the win", "EnmTest_Walker", 1, 1, true, false, 0, 0, 0, 0, 0, 0},
        {"low quality still gives energy", "EnmTest_Walker", 1, 1, false, true, 1, 0, 10, 5, 5, 0},
        {"a boss", "EnmTest_Boss", 9, 1, false, false, 1, 1, 100, 20, 50, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The win is in place before the enemy spawns and dies, so the death adds nothing to any
        // total, although the enemy still goes through its whole death.
        data_->IsWin = c.won;
        data_->isPause = c.won;  // a win also pauses the run, without an event
        if (c.lowQuality) QualitySetting::Force(DeviceQualityLevel::Low);
        ZombieObs* z = Spawn(c.templateName, c.row, 10.0f);
        // The totals keep growing from case to case, so each case reads them just before the death
        // and checks only the difference.
        const float kills = data_->curKillCount(), bossKills = data_->curKillBossCount();
        const float score = data_->curScore(), mp = data_->curMp();
        const int coin = data_->curCoin(), jewel = data_->curJewel();
        // The second call of the "killed twice" case finds the enemy already inactive, so kills,
        // score, energy and coins are added once.
        for (int i = 0; i < c.deaths; ++i)
            z->Dead();
        EXPECT_FALSE(z->isActive);
        EXPECT_TRUE(Anim(z)->GetBool("IsDead"));
        EXPECT_FLOAT_EQ(data_->curKillCount() - kills, c.kills);
        EXPECT_FLOAT_EQ(data_->curKillBossCount() - bossKills, c.bossKills);
        EXPECT_FLOAT_EQ(data_->curScore() - score, c.score);
        EXPECT_FLOAT_EQ(data_->curMp() - mp, c.mp);
        EXPECT_EQ(data_->curCoin() - coin, c.coin);
        EXPECT_EQ(data_->curJewel() - jewel, c.jewel);
        RunThroughDissolve();  // won or not, the body dissolves and goes back
        EXPECT_FALSE(PoolManager::Get("ItemPool")->IsSpawned(z->gameObject()));
        // The run's data and the quality setting outlast the case, so they are put back by hand;
        // otherwise the win would also cancel the rewards of the cases that follow.
        data_->IsWin = false;
        data_->isPause = false;
        QualitySetting::Reset();
    }
}

TEST_F(ZombieObsTest, TheBodyLiesStillDissolvesAndGoesBackWhateverTheClock) {
    ZombieObs* z = SpawnWalking("EnmTest_Walker", 1, 10.0f);
    ASSERT_NE(z->zombieMaterial, nullptr);
    EXPECT_FLOAT_EQ(Slice(z), 0.0f);
    z->Dead();
    EXPECT_FALSE(z->itemCollider->enabled());
    EXPECT_FALSE(z->beAttackCollider->enabled());
    EXPECT_TRUE(z->thisRigid->IsSleeping());
    EXPECT_EQ(Playing("ZombieDead"), 1);
    Run(1.0f);
    // Neither a pause nor slow motion holds the dissolve.
    data_->isPause = true;
    // Set straight on the shared data, without telling the manager, as the dissolve has to ignore
    // these values wherever it might read them.
    data_->bulletTime = 0.3f;
    Run(0.4f);
    EXPECT_FLOAT_EQ(Slice(z), 0.0f);
    EXPECT_FLOAT_EQ(X(z), 10.0f);
    // Counted from the death, the body is whole at 1.4 s, half gone at 2.5 s and fully gone by
    // 3.54 s.
    Run(1.1f);  // halfway through the dissolve
    EXPECT_NEAR(Slice(z), 0.5f, 0.03f);
    // A dead enemy stays in the list until its dissolve is complete, so code that walks the list
    // must expect inactive entries.
    EXPECT_EQ(manager_->zombieList.size(), 1u);
    Run(1.04f);
    EXPECT_FLOAT_EQ(Slice(z), 1.0f);
    EXPECT_TRUE(manager_->zombieList.empty());
    EXPECT_FALSE(PoolManager::Get("ItemPool")->IsSpawned(z->gameObject()));

    data_->isPause = false;
    data_->bulletTime = 1.0f;
    ZombieObs* again = Spawn("EnmTest_Walker", 1, 10.0f);
    ASSERT_EQ(again, z);
    // The slice amount was left at 1 by the dissolve. Unless setting up put it back to 0, the
    // reused enemy would come back invisible.
    EXPECT_FLOAT_EQ(Slice(z), 0.0f);
    EXPECT_TRUE(z->isActive);
}

TEST_F(ZombieObsTest, SlowMotionHangsOneEffectOnTheEnemyUntilItEndsOrTheEnemyDies) {
    for (bool byDeath : {false, true}) {
        SCOPED_TRACE(byDeath ? "death" : "slow motion ends");
        ZombieObs* z = SpawnWalking("EnmTest_Walker", 1, 10.0f);
        data_->isBulletTime = true;
        data_->bulletTime = 0.3f;
        manager_->SetZombieBulletTime();
        ASSERT_NE(z->bulletParticleTrans, nullptr);
        GameObject* fx = z->bulletParticleTrans->gameObject();
        EXPECT_EQ(fx->name, "FX_jiansu01");
        EXPECT_EQ(fx->transform()->parent(), z->transform());
        // Taken while the first effect is already out, so a repeated call that spawned another
        // would raise the count.
        const int spawned = ParticlePool()->SpawnedCount();
        z->BeBulletTime();  // told again: still the one effect
        EXPECT_EQ(ParticlePool()->SpawnedCount(), spawned);
        Run(2.0f);  // no time limit
        EXPECT_TRUE(ParticlePool()->IsSpawned(fx));

        // In the death case the manager is never told that slow motion is over, so Dead has to
        // release the effect on its own.
        data_->isBulletTime = false;
        data_->bulletTime = 1.0f;
        if (byDeath)
            z->Dead();
        else
            manager_->StopZombieBulletTime();
        EXPECT_EQ(z->bulletParticleTrans, nullptr);
        EXPECT_FALSE(ParticlePool()->IsSpawned(fx));
        // The effect must also be detached. If it stayed a child, the pooled effect would go on
        // moving with the enemy.
        EXPECT_NE(fx->transform()->parent(), z->transform());
        manager_->RecycleAllZombie();
    }
}

// The HUD's pause tells every enemy; the win only sets the flag. Either way blows, timers and bodies hold.
TEST_F(ZombieObsTest, APauseHoldsTheBlowTheTimersAndTheBodies) {
    for (bool throughHud : {true, false}) {
        SCOPED_TRACE(throughHud ? "pause" : "win");
        // The HUD's way sets the flag and tells the enemies through the manager; the win's way
        // sets only the flag, so enemies have to look at it themselves.
        auto pause = [&](bool on) {
            if (throughHud) {
                data_->IsPause(on);
                manager_->SetZombiePause(on);
            } else {
                data_->isPause = on;
            }
        };
        data_->curHp(100.0f);
        ZombieObs* attacker = Spawn("EnmTest_Walker", 1, 2.0f);
        ZombieObs* walker = Spawn("EnmTest_Walker", 1, 12.0f);
        Run(0.02f);  // through their entrance
        Run(0.02f);  // the blow starts
        walker->BeAttack(1.0f, glm::vec3(12.0f), false);
        Run(0.1f);
        pause(true);
        const float x = X(walker);
        // One second is longer than the wind-up and the recoil together have left, so a timer that
        // ran on during the pause would show as a lost 10 health or a changed speed.
        Run(1.0f);
        EXPECT_FLOAT_EQ(HeroHp(), 100.0f);
        EXPECT_FLOAT_EQ(VelocityX(walker), 0.0f);
        EXPECT_FLOAT_EQ(X(walker), x);
        pause(false);
        Run(0.14f);
        EXPECT_FLOAT_EQ(HeroHp(), 100.0f);         // 0.24 s of the wind-up have run
        EXPECT_FLOAT_EQ(VelocityX(walker), 0.1f);  // and 0.26 s of the recoil
        // With this the wind-up has had 0.1 + 0.14 + 0.1 = 0.34 s of unpaused time, enough for the
        // blow to land.
        Run(0.1f);
        EXPECT_FLOAT_EQ(HeroHp(), 90.0f);
        Run(0.2f);
        EXPECT_FLOAT_EQ(VelocityX(walker), -1.5f);
        EXPECT_FLOAT_EQ(attacker->zombieAnimtor->anim->speed, 1.0f);
        manager_->RecycleAllZombie();
        audio_->StopAllSound();
    }
}

TEST_F(ZombieObsTest, TouchingTheHeroHurtsOnlyWhileLiveAndAttackable) {
    struct Case {
        const char* name;
        bool entered;  // through its entrance: attackable
        bool dead;
        float damage;
    };
    for (const Case& c : {Case{"live", true, false, 10.0f}, Case{"entering", false, false, 0.0f},
                          Case{"dead", true, true, 0.0f}}) {
        SCOPED_TRACE(c.name);
        data_->curHp(100.0f);
        ZombieObs* z = Spawn("EnmTest_Walker", 1, 10.0f);
        // Without this step the enemy has not finished its entrance and is not attackable, which
        // is what the "entering" case needs.
        if (c.entered) Run(0.02f);
        if (c.dead) z->Dead();
        z->GetItem();
        EXPECT_FLOAT_EQ(HeroHp(), 100.0f - c.damage);
        z->Dead();
    }
}

TEST_F(ZombieObsTest, AKnifeFlingsTheEnemyTenUnitsAlongItsWayInAThirdOfASecond) {
    struct Case {
        const char* name;
        float x;
        bool attackable;
        bool pausedOnTheWay;
        float to;
    };
    // The enemy is thrown the way it walks, which is towards the hero at 0: from 20 to 10 and from
    // -20 to -10. One that is not attackable stays at 20.
    for (const Case& c : {Case{"ahead of the hero", 20.0f, true, false, 10.0f},
                          Case{"behind the hero", -20.0f, true, false, -10.0f},
                          Case{"not attackable", 20.0f, false, false, 20.0f},
                          Case{"paused on the way", 20.0f, true, true, 10.0f}}) {
        SCOPED_TRACE(c.name);
        ZombieObs* z = SpawnWalking("EnmTest_Walker", 1, c.x);
        z->SetZombieIdle();  // only the push moves it
        // Written after the spawn helper has let the enemy walk, since the entrance turns this
        // flag on.
        z->isCanBeAttacke = c.attackable;
        z->BeObstacleHurt();
        if (c.pausedOnTheWay) {
            Run(0.1f);
            data_->IsPause(true);
            manager_->SetZombiePause(true);
            Run(1.0f);
            // Only 0.1 s of the push has run, so well over 3 units remain even after a second of
            // pause. A push that ignored the pause would have arrived by now.
            EXPECT_GT(std::abs(X(z) - c.to), 3.0f);
            data_->IsPause(false);
            manager_->SetZombiePause(false);
        }
        Run(0.34f);
        EXPECT_NEAR(X(z), c.to, 1e-3f);
        z->Dead();
    }
}

TEST_F(ZombieObsTest, TheBossHealthBarShowsAfterTheEntranceFollowsHitsAndGoesOnDeath) {
    // In a campaign level the boss would refuse the hits below, because nothing here makes it
    // attackable.
    SetMode(true, 1);  // the endless mode: the boss fights at once
    // The pass without cameras has to come first, as the cameras made in the second pass stay in
    // the scene. They are created before the spawn because the boss is expected to have found them
    // by the time it returns.
    for (bool cameras : {false, true}) {
        SCOPED_TRACE(cameras ? "placed by the cameras" : "no cameras");
        Camera* main = nullptr;
        Camera* hud = nullptr;
        if (cameras) {
            GameObject* m = GameObject::Create("MainCamera");
            m->transform()->SetPosition(glm::vec3(0.0f, 4.6f, -60.0f));
            main = m->AddComponent<Camera>();
            main->fieldOfView = 15.0f;
            GameObject* u = GameObject::Create("UICamera");
            u->transform()->SetPosition(glm::vec3(0.0f, 0.0f, -100.0f));
            hud = u->AddComponent<Camera>();
            hud->orthographic = true;
            hud->orthographicSize = 240.0f;
        }
        ZombieObs* boss = Spawn("EnmTest_Boss", 9, 6.0f);
        ASSERT_NE(boss->bloodProgress, nullptr);
        EXPECT_EQ(boss->mainCamera, main);
        EXPECT_EQ(boss->uiCamera, hud);
        GameObject* bar = boss->bloodProgress->gameObject();
        EXPECT_FALSE(bar->activeSelf());
        EXPECT_FLOAT_EQ(boss->bloodProgress->progress(), 1.0f);
        EXPECT_EQ(bar->layer, 5);  // the body goes to layer 0, the bar stays in the HUD's
        Run(1.1f);
        EXPECT_TRUE(bar->activeSelf());
        EXPECT_NEAR(bar->transform()->right().x, 1.0f, 1e-5f);  // reads left to right on a boss facing left
        const glm::vec3 p = boss->transform()->position();
        if (cameras) {
            // The bar follows a point 2 units left of and 9 above the boss. It is projected by the
            // main camera to the screen, then from there into the HUD camera's world, with depth
            // dropped at both steps.
            glm::vec3 screen = main->WorldToScreenPoint(p + glm::vec3(-2.0f, 9.0f, 0.0f));
            screen.z = 0.0f;
            glm::vec3 expected = hud->ScreenToWorldPoint(screen);
            expected.z = 0.0f;
            const glm::vec3 at = bar->transform()->position();
            // Placed before the step moved the body on.
            EXPECT_NEAR(at.x, expected.x, 2.0f);
            EXPECT_NEAR(at.y, expected.y, 0.5f);
            EXPECT_NEAR(at.z, 0.0f, 1e-4f);  // through the boss's own transform: float rounding only
        } else {
            // With no camera to project through, the bar simply sits on the boss.
            EXPECT_EQ(bar->transform()->position(), p);
        }
        boss->BeAttack(250.0f, p, false);
        EXPECT_FLOAT_EQ(boss->bloodProgress->progress(), 0.75f);
        boss->BeFlyBombDamage();
        // The bar shows health over full health: 1000 - 250 = 750 gives 0.75, and the bomb's 50
        // brings it to 700, or 0.70.
        EXPECT_FLOAT_EQ(boss->bloodProgress->progress(), 0.70f);
        boss->Dead();
        EXPECT_FALSE(bar->activeSelf());
        RunThroughDissolve();
    }
}

}  // namespace
}  // namespace hl
