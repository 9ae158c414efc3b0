// The HUD's run rules in a whole game scene started from the command line: the energy bar, health.
#include "app/ComponentTypes.h"
#include "core/GamePlayerUIControllor.h"
#include "app/Scenes.h"
#include "core/GameData.h"
#include "core/PlayerController.h"
#include "core/RunTables.h"
#include "frontend/GlobalConst.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Templates.h"
#include "platform/host/RecordingHost.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

class GamePlayerUIRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalConst::ResetForTests();
        GlobalConst::FirstIn = true;  // the scene hands the run over by itself
        RegisterComponentTypes();
        Templates::LoadAll();
        Scenes::RegisterAll(engine_);
        PlayerData::Instance().SetSelectedModel(120);
        PlayerData::Instance().SetSelectedLevel(1);
        ASSERT_TRUE(engine_.LoadSceneNow(Scenes::kGame));
        engine_.RunFrames(3);
        data_ = GameData::Instance();
        hero_ = PlayerController::Instance();
        ASSERT_NE(data_, nullptr);
        ASSERT_NE(hero_, nullptr);
        ASSERT_NE(GamePlayerUIControllor::Instance(), nullptr);
        ASSERT_TRUE(GamePlayerUIControllor::Instance()->gameObject()->activeInHierarchy());
        ASSERT_FALSE(data_->isPause);
    }
    void TearDown() override { GlobalConst::ResetForTests(); }
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }

    test::RunTables tables_;
    test::ScopedRecordingHost host_;
    Engine engine_;
    GameData* data_ = nullptr;
    PlayerController* hero_ = nullptr;
};

TEST_F(GamePlayerUIRunTest, AFullEnergyBarTransformsTheHeroForItsViolentTime) {
    data_->curMp(data_->maxMp);
    EXPECT_TRUE(data_->isViolentState);
    EXPECT_EQ(data_->curUseWeaponId, 701);
    Run(data_->violentTime - 0.5f);
    EXPECT_TRUE(data_->isViolentState);
    Run(1.0f);
    EXPECT_FALSE(data_->isViolentState);
    EXPECT_FLOAT_EQ(data_->curMp(), 0.0f);
    EXPECT_NE(data_->curUseWeaponId, 701);
}

TEST_F(GamePlayerUIRunTest, NoHealthLeftEndsTheHero) {
    data_->curHp(1.0f);
    EXPECT_FALSE(hero_->isDead);
    data_->curHp(0.0f);
    EXPECT_TRUE(hero_->isDead);
    Run(1.5f);
    EXPECT_TRUE(data_->isPause);  // the death screen's moment, after the hero's fall
}

}  // namespace
}  // namespace hl
