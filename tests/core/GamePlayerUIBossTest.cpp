// The boss and wave warnings of the HUD in a world of sections and enemies.
#include "core/GamePlayerUIControllor.h"

#include "combat/ZombieAnimator.h"
#include "combat/ZombieObs.h"
#include "core/HudTestWorld.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

class GamePlayerUIBossTest : public test::HudTestWorld {
  protected:
    ZombieObs* Spawn(const char* templateName, int row, float x) {
        GameObject* z = PoolManager::Get("ItemPool")->Spawn(templateName, glm::vec3(x, 0.0f, 0.0f));
        z->name = templateName;
        auto* obs = z->GetComponent<ZombieObs>();
        obs->Init();
        obs->SetData(row);
        manager_->AddZombieToList(z);
        return obs;
    }
    bool Shown(const char* name) { return hud_->gameObject()->FindDeep(name)->activeInHierarchy(); }
};

TEST_F(GamePlayerUIBossTest, TheBossWarningClearsTheRoadAndTheBossFightsOnceNear) {
    ZombieObs* boss = Spawn("SecTest_Boss", 9, 40.0f);
    ZombieObs* walker = Spawn("SecTest_Zombie", 1, 30.0f);
    Run(1.1f);
    ASSERT_FALSE(boss->isCanBeAttacke);  // a campaign boss waits for the HUD
    manager_->HudShowBossComing.Invoke("BossComing");
    EXPECT_TRUE(Shown("BossComing"));
    EXPECT_TRUE(Shown("BossPS"));
    EXPECT_FALSE(Shown("WavePS"));
    Run(2.9f);
    EXPECT_TRUE(Shown("BossComing"));
    Run(0.2f);
    EXPECT_FALSE(Shown("BossComing"));
    Run(1.8f);
    EXPECT_FALSE(manager_->stopCreateZombie);  // 3 s of warning and 2 s more before the road is cleared
    EXPECT_TRUE(Shown("TopContent"));
    Run(0.2f);
    EXPECT_TRUE(manager_->stopCreateZombie);
    EXPECT_FALSE(Shown("TopContent"));  // the controls make way for the boss's entrance
    EXPECT_FALSE(Shown("BottomContent"));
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
    EXPECT_TRUE(Shown("TopContent"));
    EXPECT_TRUE(Shown("BottomContent"));
}

TEST_F(GamePlayerUIBossTest, ABossMetWhileItClimbsOutStaysAttackableAndStanding) {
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

TEST_F(GamePlayerUIBossTest, AWaveWarningOnlyWarns) {
    ZombieObs* walker = Spawn("SecTest_Zombie", 1, 30.0f);
    manager_->HudShowBossComing.Invoke("WaveComing");
    EXPECT_TRUE(Shown("WavePS"));
    EXPECT_FALSE(Shown("BossPS"));
    Run(6.0f);
    EXPECT_FALSE(Shown("BossComing"));
    EXPECT_TRUE(Shown("BottomContent"));
    EXPECT_FALSE(manager_->stopCreateZombie);
    EXPECT_TRUE(walker->isActive);
    EXPECT_FALSE(hud_->fixedUpdateFlag);
}

TEST_F(GamePlayerUIBossTest, PauseReachesEveryEnemy) {
    ZombieObs* walker = Spawn("SecTest_Zombie", 1, 30.0f);
    Run(0.1f);
    data_->IsPause(true);
    EXPECT_FLOAT_EQ(walker->zombieAnimtor->anim->speed, 0.0f);
    data_->IsPause(false);
    EXPECT_FLOAT_EQ(walker->zombieAnimtor->anim->speed, 1.0f);
}

}  // namespace
}  // namespace hl
