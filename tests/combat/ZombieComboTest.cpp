// An enemy's death feeds the combo counter, but only for kills that count (not after the win).
#include "combat/EnemyTestWorld.h"
#include "core/HitControl.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

class ZombieComboTest : public test::EnemyTestWorld {
  protected:
    void SetUp() override {
        EnemyTestWorld::SetUp();
        Log::Capture quiet;  // a bare counter without its HUD display parts
        combo_ = GameObject::Create("HitControl")->AddComponent<HitControl>();
    }
    HitControl* combo_ = nullptr;
};

TEST_F(ZombieComboTest, KillsCountUntilTheWin) {
    for (int i = 0; i < 3; ++i) SpawnWalking("EnmTest_Walker", 1, 4.0f + static_cast<float>(i))->Dead();
    EXPECT_EQ(combo_->killCount, 3);
    data_->IsWin = true;  // a kill after the win earns nothing, the combo included
    SpawnWalking("EnmTest_Walker", 1, 5.0f)->Dead();
    EXPECT_EQ(combo_->killCount, 3);
    const float score = data_->curScore();
    combo_->Win();
    EXPECT_FLOAT_EQ(data_->curScore() - score, 4.0f);
}

}  // namespace
}  // namespace hl
