#include "app/HudStandIn.h"

#include "combat/ZombieAnimator.h"
#include "combat/ZombieObs.h"
#include "platform/render/Animator.h"
#include "platform/engine/Pool.h"
#include "streaming/SectionTestWorld.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

class HudStandInTest : public test::SectionTestWorld {
  protected:
    void SetUp() override {
        SectionTestWorld::SetUp();
        hud_ = GameObject::Create("Hud")->AddComponent<HudStandIn>();
        data_->IsPause(false);
        Run(0.02f);
    }
    ZombieObs* Spawn(const char* templateName, int row, float x) {
        GameObject* z = PoolManager::Get("ItemPool")->Spawn(templateName, glm::vec3(x, 0.0f, 0.0f));
        z->name = templateName;
        auto* obs = z->GetComponent<ZombieObs>();
        obs->Init();
        obs->SetData(row);
        manager_->AddZombieToList(z);
        return obs;
    }
    HudStandIn* hud_ = nullptr;
};

TEST_F(HudStandInTest, TheBossWarningClearsTheRoadAndTheBossFightsOnceNear) {
    ZombieObs* boss = Spawn("SecTest_Boss", 9, 40.0f);
    ZombieObs* walker = Spawn("SecTest_Zombie", 1, 30.0f);
    Run(1.1f);
    ASSERT_FALSE(boss->isCanBeAttacke);  // a campaign boss waits for the HUD
    manager_->HudShowBossComing.Invoke("BossComing");
    Run(4.9f);
    EXPECT_FALSE(manager_->stopCreateZombie);  // 3 s of warning and 2 s more before the road is cleared
    Run(0.2f);
    EXPECT_TRUE(manager_->stopCreateZombie);
    EXPECT_FALSE(walker->isActive);
    EXPECT_TRUE(boss->isActive);
    EXPECT_TRUE(hud_->fixedUpdateFlag);

    // Still 24 units off: the boss comes on, untouchable.
    Run(0.1f);
    EXPECT_FALSE(boss->isCanBeAttacke);
    boss->transform()->SetPosition(glm::vec3(15.5f, 0.0f, 0.0f));
    Run(0.04f);
    EXPECT_TRUE(boss->isCanBeAttacke);
    EXPECT_FALSE(boss->isMoving);
    EXPECT_FALSE(hud_->fixedUpdateFlag);
    // The text shows for 3 s after 0.5 s, then a second later the boss walks again.
    Run(4.3f);
    EXPECT_FALSE(boss->isMoving);
    Run(0.3f);
    EXPECT_TRUE(boss->isMoving);
}

TEST_F(HudStandInTest, ABossMetWhileItClimbsOutStaysAttackableAndStanding) {
    manager_->HudShowBossComing.Invoke("BossComing");
    Run(5.1f);
    ASSERT_TRUE(hud_->fixedUpdateFlag);
    ZombieObs* boss = Spawn("SecTest_Boss", 9, 10.0f);
    Run(0.04f);
    EXPECT_TRUE(boss->isCanBeAttacke);
    // Its entrance ends a second later; it must not take back what the HUD gave it.
    Run(1.2f);
    EXPECT_TRUE(boss->isCanBeAttacke);
    EXPECT_FALSE(boss->isMoving);
}

TEST_F(HudStandInTest, AWaveWarningOnlyWarns) {
    ZombieObs* walker = Spawn("SecTest_Zombie", 1, 30.0f);
    manager_->HudShowBossComing.Invoke("WaveComing");
    Run(6.0f);
    EXPECT_FALSE(manager_->stopCreateZombie);
    EXPECT_TRUE(walker->isActive);
    EXPECT_FALSE(hud_->fixedUpdateFlag);
}

TEST_F(HudStandInTest, PauseReachesEveryEnemy) {
    ZombieObs* walker = Spawn("SecTest_Zombie", 1, 30.0f);
    Run(0.1f);
    data_->IsPause(true);
    EXPECT_FLOAT_EQ(walker->zombieAnimtor->anim->speed, 0.0f);
    data_->IsPause(false);
    EXPECT_FLOAT_EQ(walker->zombieAnimtor->anim->speed, 1.0f);
}

}  // namespace
}  // namespace hl
