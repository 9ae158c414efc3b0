/*
 * Checks the life of a pooled effect: taken out and placed by PlayParticle, optionally hung on a
 * parent, and given back by a timer or by Recycle. The tests step frames past the requested time
 * and ask the particle pool whether the instance is still out. Instances are reused, so a timer
 * left over from one play must not touch the next.
 */
#include "ProjectileTestWorld.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

class SceneParticleControllerTest : public test::ProjectileWorld {};

TEST_F(SceneParticleControllerTest, EveryEffectTheGameNamesIsPooledAndPlays) {
    for (const char* name :
         {"FX_daoju02", "FX_shouji01_hg", "FX_shouji02_hg", "FX_siwang01_hg", "FX_siwang02_hg", "FX_jiansu01",
          "FX_huoxing", "FX_feidabaozha", "FX_kuangbao01_hg", "ATM3_HuDun"}) {
        SCOPED_TRACE(name);
        GameObject* fx = effects_->PlayParticle(name, glm::vec3(1.0f, 2.0f, -3.0f), 0.5f);
        ASSERT_NE(fx, nullptr);
        // particleTrans follows the latest play, so it changes with each name in the loop.
        EXPECT_EQ(effects_->particleTrans, fx->transform());
        EXPECT_EQ(fx->transform()->position(), glm::vec3(1.0f, 2.0f, -3.0f));
        ParticleSystem* ps = fx->GetComponentInChildren<ParticleSystem>();
        ASSERT_NE(ps, nullptr);
        EXPECT_TRUE(ps->isPlaying());
    }
}

TEST_F(SceneParticleControllerTest, EffectsGoBackToTheirPoolAfterTheirTime) {
    struct Case {
        float recycleTime;
        float after;
        bool spawned;
    };
    // A time of 0 gives the effect back within two frames; a negative time keeps it out until
    // someone recycles it.
    for (const Case& c : {Case{0.4f, 0.3f, true}, Case{0.4f, 0.5f, false}, Case{0.0f, 0.04f, false},
                          Case{-1.0f, 5.0f, true}}) {
        SCOPED_TRACE(testing::Message() << c.recycleTime << " after " << c.after);
        GameObject* fx = effects_->PlayParticle("FX_huoxing", glm::vec3(0.0f), c.recycleTime);
        Run(c.after);
        EXPECT_EQ(ParticlePool()->IsSpawned(fx), c.spawned);
        // Also reached when the timer has already returned the effect, so a second return has to
        // be harmless.
        effects_->Recycle(fx);
        EXPECT_FALSE(ParticlePool()->IsSpawned(fx));
    }
}

TEST_F(SceneParticleControllerTest, AnEffectOnAParentFollowsItAndComesBackUnderTheController) {
    hero_->transform()->SetPosition(glm::vec3(10.0f, 0.0f, 0.0f));
    GameObject* fx =
        effects_->PlayParticle("FX_daoju02", glm::vec3(10.0f, 2.4f, -1.5f), 1.0f, hero_->transform());
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->transform()->parent(), hero_->transform());
    hero_->transform()->SetPosition(glm::vec3(14.0f, 0.0f, 0.0f));
    // The position passed in was a world position equal to the hero's x, so the offset in x is 0
    // and a move to 14 carries the effect to 14.
    EXPECT_NEAR(fx->transform()->position().x, 14.0f, 1e-4f);
    Run(1.1f);
    EXPECT_FALSE(ParticlePool()->IsSpawned(fx));
    EXPECT_NE(fx->transform()->parent(), hero_->transform());
}

TEST_F(SceneParticleControllerTest, AnEarlyReturnDoesNotCutALaterPlayShort) {
    GameObject* first = effects_->PlayParticle("FX_huoxing", glm::vec3(0.0f), 0.4f);
    effects_->Recycle(first);
    effects_->Recycle(first, 0.1f);  // a timed return asked for an effect already back does nothing
    Run(0.2f);
    GameObject* second = effects_->PlayParticle("FX_huoxing", glm::vec3(0.0f), 1.0f);
    ASSERT_EQ(second, first);  // the pool reuses the instance
    Run(0.4f);                 // the first play's time has run out
    // At 0.6 s on the test's clock the first play's 0.4 s is over, but the second began at 0.2 s
    // and is due at 1.2 s. The last run reaches 1.3 s.
    EXPECT_TRUE(ParticlePool()->IsSpawned(second));
    Run(0.7f);
    EXPECT_FALSE(ParticlePool()->IsSpawned(second));
}

TEST_F(SceneParticleControllerTest, AnUnknownNameGivesNoEffect) {
    EXPECT_EQ(effects_->PlayParticle("FX_nothing", glm::vec3(0.0f), 1.0f), nullptr);
    // A failed play must not leave an instance marked as taken out.
    EXPECT_EQ(ParticlePool()->SpawnedCount(), 0);
}

}  // namespace
}  // namespace hl
