/*
 * Spawns pooled enemies into a small section world and checks the state their set-up leaves: table
 * stats, facing, rewards, animator parameters, layers and colliders. An enemy goes through Init,
 * SetData and SetZombieLayer and is then listed with the manager, through which the tests slow and
 * pause it. Walking, birth and the return to the pool take time, so those are checked after Run
 * has advanced the world. Rewards also depend on the player's data and skills, which have to be
 * set before the spawn. The animator wrapper is tested on its own as well, with and without an
 * Animator.
 */
#include "combat/ZombieAnimator.h"
#include "combat/ZombieObs.h"
#include "core/GameData.h"
#include "core/PlayerSelfSkill.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "streaming/SectionTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

// The world, manager, hero and run data come from the base fixture; this class adds the spawn
// sequence and the clean-up of the hero's skills.
class ZombieObsSetupTest : public test::SectionTestWorld {
  protected:
    // The skills live in a shared instance that outlasts the test, so bonuses set by the reward
    // cases would otherwise leak into later tests.
    void TearDown() override {
        PlayerSelfSkill::Instance().Reset();
        SectionTestWorld::TearDown();
    }
    // Spawned, set up and listed as a zombie group does it.
    ZombieObs* Spawn(const char* templateName, int row, float x = 0.0f) {
        GameObject* z = PoolManager::Get("ItemPool")->Spawn(templateName, glm::vec3(x, 0.0f, 0.0f));
        auto* obs = z->GetComponent<ZombieObs>();
        obs->Init();
        obs->SetData(row);
        obs->SetZombieLayer(0);
        // The manager's slow-motion and pause calls take no enemy argument, so an enemy has to be
        // in its list to be reached.
        manager_->AddZombieToList(z);
        return obs;
    }
    static Animator* Anim(ZombieObs* z) { return z->zombieAnimtor->anim; }
};

// The stats are there as soon as SetData returns, but moving and being attackable are not: both
// are still false right after the spawn and turn true once the world has run for 0.04 s.
TEST_F(ZombieObsSetupTest, SetDataReadsTheRowAndStartsWalkingAfterAFrame) {
    ZombieObs* z = Spawn("SecTest_Zombie", 1, 5.0f);
    EXPECT_EQ(z->id, 1);
    EXPECT_FLOAT_EQ(z->hp, 100.0f);
    EXPECT_FLOAT_EQ(z->maxhp, 100.0f);
    EXPECT_FLOAT_EQ(z->moveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(z->curMoveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(z->attackValue, 10.0f);
    EXPECT_FLOAT_EQ(z->attackCoolTime, 2.0f);
    EXPECT_FLOAT_EQ(z->attackRange, 2.0f);
    EXPECT_FLOAT_EQ(z->flyBombDamagePercent, 0.25f);
    EXPECT_FLOAT_EQ(z->addCoinRate, 0.5f);
    EXPECT_EQ(z->zombieType, ZombieType::zombie);
    EXPECT_TRUE(z->isActive);
    EXPECT_FALSE(z->isMoving);
    EXPECT_FALSE(z->isCanBeAttacke);
    ASSERT_NE(z->itemCollider, nullptr);
    ASSERT_NE(z->beAttackCollider, nullptr);
    Run(0.04f);
    EXPECT_TRUE(z->isMoving);
    EXPECT_TRUE(z->isCanBeAttacke);
    EXPECT_TRUE(Anim(z)->GetBool("IsWalk"));
}

// distanceToPlayer is signed, enemy x minus hero x. With the hero at 10, an enemy at 5 has -5 and
// faces +1, one at 15 has 5 and faces -1, and one exactly on the hero has 0 and also faces -1.
TEST_F(ZombieObsSetupTest, FacesTheHeroAtSetUp) {
    hero_->transform()->SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    struct Case {
        float x;
        float direction;  // also where the enemy's right side points after turning
    };
    for (const Case& c : {Case{5.0f, 1.0f}, Case{10.0f, -1.0f}, Case{15.0f, -1.0f}}) {
        SCOPED_TRACE(c.x);
        ZombieObs* z = Spawn("SecTest_Zombie", 1, c.x);
        EXPECT_FLOAT_EQ(z->moveDiretion.x, c.direction);
        EXPECT_NEAR(z->transform()->right().x, c.direction, 1e-5f);
        EXPECT_FLOAT_EQ(z->distanceToPlayer, c.x - 10.0f);
    }
}

// Coins are doubled first, then scaled: 5 * 2 * 1.25 = 12.5 gives 12. The mp bonus is rounded
// before it is added: 2.5 becomes 2, so 5 + 2 = 7, whereas rounding the sum 7.5 would give 8. The
// score is scaled and then rounded, 13.5 to 14.
TEST_F(ZombieObsSetupTest, RewardsFollowDoubleCoinAndTheHerosSkills) {
    // Row 1: AddCoin 5, AddMp 5, AddScore 10. Halfway values round to the even neighbour.
    struct Case {
        const char* name;
        bool doubleCoin;
        float coinRate;  // 0: flag off
        float mpValue;
        float scoreRate;
        int coin;
        int mp;
        int score;
    };
    const Case cases[] = {
        {"plain", false, 0.0f, 0.0f, 0.0f, 5, 5, 10},
        {"double coin", true, 0.0f, 0.0f, 0.0f, 10, 5, 10},
        {"double coin then rate, 12.5", true, 0.25f, 0.0f, 0.0f, 12, 5, 10},
        {"coin rate, 7.5", false, 0.5f, 0.0f, 0.0f, 8, 5, 10},
        {"mp 2.5", false, 0.0f, 2.5f, 0.0f, 5, 7, 10},
        {"mp 3.5", false, 0.0f, 3.5f, 0.0f, 5, 9, 10},
        {"score 12.5", false, 0.0f, 0.0f, 0.25f, 5, 5, 12},
        {"score 13.5", false, 0.0f, 0.0f, 0.35f, 5, 5, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The double-coin flag is held both in the player's data and in the running game, so both
        // are set to agree for every case.
        PlayerData::Instance().SetForeverDoubleCoin(c.doubleCoin ? 1 : 0);
        if (GameData* run = GameData::Instance()) run->isForeverDoubleCoin = c.doubleCoin;
        PlayerSelfSkill& skill = PlayerSelfSkill::Instance();
        skill.Reset();
        skill.addCoinRateFlag = c.coinRate != 0.0f;
        skill.addCoinRate = c.coinRate;
        skill.addMpValueFlag = c.mpValue != 0.0f;
        skill.addMpValue = c.mpValue;
        skill.addScoreRateFlag = c.scoreRate != 0.0f;
        skill.addScoreRate = c.scoreRate;
        // Spawned only after the flags are set, because the rewards are worked out during set-up.
        ZombieObs* z = Spawn("SecTest_Zombie", 1);
        EXPECT_EQ(z->addCoin, c.coin);
        EXPECT_EQ(z->addMP, c.mp);
        EXPECT_EQ(z->addScore, c.score);
        EXPECT_EQ(z->addJewel, 1);
    }
}

// The birth lasts somewhere between 0.5 and 1.1 s, and the boss does not move until it is over. By
// then an endless boss can be attacked, while a campaign boss walks but stays unattackable.
TEST_F(ZombieObsSetupTest, BossOfACampaignLevelWaitsToBeMadeAttackable) {
    for (bool endless : {false, true}) {
        SCOPED_TRACE(endless ? "endless" : "campaign");
        SetMode(endless, 1);
        ZombieObs* boss = Spawn("SecTest_Boss", 9);
        EXPECT_EQ(boss->zombieType, ZombieType::vortBoss);
        EXPECT_TRUE(Anim(boss)->GetTrigger("BornTrigger"));
        Run(0.5f);
        EXPECT_FALSE(boss->isMoving);  // still being born
        Run(0.6f);
        EXPECT_TRUE(boss->isMoving);
        EXPECT_FALSE(Anim(boss)->GetTrigger("BornTrigger"));
        EXPECT_EQ(boss->isCanBeAttacke, endless);
        boss->Dead();
    }
}

TEST_F(ZombieObsSetupTest, UnknownKindIsReported) {
    LoadTable<ZombieItemData>(
        "ID,PrefableName,MonType,HP\r\n"
        "5,SecTest_Zombie,ghoul,10\r\n");
    // Capturing starts after the table is loaded, so the error must come from setting up the enemy
    // and not from parsing. The enemy is still usable and falls back to the plain zombie type.
    Log::Capture log;
    ZombieObs* z = Spawn("SecTest_Zombie", 5);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Data/ZombieItemData row 5, column MonType"));
    EXPECT_EQ(z->zombieType, ZombieType::zombie);
}

// Pausing during slow motion must not lose the slowed state: the animation goes 0.3, 0, then back
// to 0.3 and not to 1, and the body gets back the velocity it had before the pause.
TEST_F(ZombieObsSetupTest, SlowMotionAndPauseSetTheAnimationSpeed) {
    ZombieObs* z = Spawn("SecTest_Zombie", 1);
    z->thisRigid->SetVelocity(glm::vec3(-1.5f, 0.0f, 0.0f));
    // Set before the manager is called, since SetZombieBulletTime is given no factor of its own.
    data_->bulletTime = 0.3f;
    manager_->SetZombieBulletTime();
    EXPECT_TRUE(z->isBulletTime);
    EXPECT_FLOAT_EQ(Anim(z)->speed, 0.3f);
    manager_->SetZombiePause(true);
    EXPECT_FLOAT_EQ(Anim(z)->speed, 0.0f);
    EXPECT_FLOAT_EQ(z->thisRigid->velocity().x, 0.0f);
    manager_->SetZombiePause(false);
    EXPECT_FLOAT_EQ(Anim(z)->speed, 0.3f);
    EXPECT_FLOAT_EQ(z->thisRigid->velocity().x, -1.5f);
    data_->bulletTime = 1.0f;
    manager_->StopZombieBulletTime();
    EXPECT_FALSE(z->isBulletTime);
    EXPECT_FLOAT_EQ(Anim(z)->speed, 1.0f);
}

TEST_F(ZombieObsSetupTest, LayerGoesToTheAnimatorsDirectChildren) {
    ZombieObs* z = Spawn("SecTest_Zombie", 1);
    // Added after the spawn, so its layer is still the default 0 and would show a change that
    // reached deeper than one level.
    GameObject* grandchild = GameObject::Create("Hand", z->gameObject()->Find("Body")->transform());
    z->SetZombieLayer(9);
    EXPECT_EQ(z->gameObject()->Find("Body")->layer, 9);
    EXPECT_EQ(z->gameObject()->Find("ItemCollider")->layer, 9);
    EXPECT_EQ(grandchild->layer, 0);
    EXPECT_EQ(z->gameObject()->layer, 0);
}

TEST_F(ZombieObsSetupTest, DeadLeavesTheListAndComesBackWhole) {
    ZombieObs* z = Spawn("SecTest_Zombie", 1);
    Pool* pool = PoolManager::Get("ItemPool");
    z->itemCollider->SetEnabled(false);  // as a death leaves them
    z->beAttackCollider->SetEnabled(false);
    z->Dead();
    // Dying twice must have no further effect; the enemy still leaves the list and returns to the
    // pool.
    z->Dead();
    EXPECT_FALSE(z->isActive);
    EXPECT_TRUE(Anim(z)->GetBool("IsDead"));
    Run(ZombieObs::kDeadStillTime + ZombieObs::kDissolveTime + 0.1f);
    EXPECT_TRUE(manager_->zombieList.empty());
    EXPECT_FALSE(pool->IsSpawned(z->gameObject()));

    // Since the object is reused, set-up has to undo all that the death changed: both colliders,
    // the IsDead flag and the hit points.
    ZombieObs* again = Spawn("SecTest_Zombie", 1);
    EXPECT_EQ(again, z);  // the pool hands the same enemy out again
    EXPECT_TRUE(z->itemCollider->enabled());
    EXPECT_TRUE(z->beAttackCollider->enabled());
    EXPECT_FALSE(Anim(z)->GetBool("IsDead"));
    EXPECT_FLOAT_EQ(z->hp, 100.0f);
}

// No frame runs here, so a trigger stays set until another operation clears it. Walk drops a
// pending birth, IsDead clears idle, walk and the hit reaction, and StopSkill clears the skill
// trigger along with its flag.
TEST(ZombieAnimatorTest, OperationsSetTheirParameters) {
    Engine engine;
    GameObject* go = GameObject::Create("Enemy");
    auto* anim = go->AddComponent<Animator>();
    auto* za = go->AddComponent<ZombieAnimator>();
    za->Init();
    ASSERT_EQ(za->anim, anim);

    za->Idle();
    EXPECT_TRUE(anim->GetBool("IsIdle"));
    EXPECT_FALSE(anim->GetBool("IsWalk"));
    za->Born();
    za->Walk();
    EXPECT_TRUE(anim->GetBool("IsWalk"));
    EXPECT_FALSE(anim->GetTrigger("BornTrigger"));
    za->StandAttack();
    za->MoveAttack();
    za->BeAttack();
    EXPECT_TRUE(anim->GetTrigger("StandAttackTrigger"));
    EXPECT_TRUE(anim->GetTrigger("MoveAttackTrigger"));
    EXPECT_TRUE(anim->GetTrigger("BeAttackTrigger"));
    za->IsDead(true);
    EXPECT_TRUE(anim->GetBool("IsDead"));
    EXPECT_FALSE(anim->GetBool("IsIdle"));
    EXPECT_FALSE(anim->GetBool("IsWalk"));
    EXPECT_FALSE(anim->GetTrigger("BeAttackTrigger"));
    za->StartSkill();
    EXPECT_TRUE(anim->GetTrigger("SkillTrigger"));
    EXPECT_TRUE(anim->GetBool("IsSkilling"));
    za->StopSkill();
    EXPECT_FALSE(anim->GetTrigger("SkillTrigger"));
    EXPECT_FALSE(anim->GetBool("IsSkilling"));
    za->SetSpeed(0.5f);
    EXPECT_FLOAT_EQ(anim->speed, 0.5f);
}

TEST(ZombieAnimatorTest, WithoutAnAnimatorNothingBreaks) {
    Engine engine;
    auto* za = GameObject::Create("Enemy")->AddComponent<ZombieAnimator>();
    za->Init();
    za->Born();
    za->Walk();
    za->IsDead(true);
    za->SetSpeed(0.0f);
    // Frames are run too, so that per-frame work is also covered while anim is null.
    engine.RunFrames(3);
    EXPECT_EQ(za->anim, nullptr);
}

}  // namespace
}  // namespace hl
