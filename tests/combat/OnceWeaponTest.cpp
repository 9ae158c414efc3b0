#include "GunTestWorld.h"
#include "combat/AssaultWeapon.h"
#include "combat/Bullet.h"
#include "combat/OnceWeapon.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <algorithm>

namespace hl {
namespace {

class OnceWeaponTest : public test::GunWorld {
  protected:
    // Takes the shot's projectiles and shells back, so the next shot is counted alone.
    void Settle() { Run(0.7f); }
    static bool Near(const glm::vec3& a, const glm::vec3& b) {
        return glm::all(glm::epsilonEqual(a, b, 1e-4f));
    }
};

TEST_F(OnceWeaponTest, TwoGunsOfASetFireTheirOwnProjectilesFromTheirOwnMuzzles) {
    // Gun_A is the set's first child and sits in the left hand, Gun_B the second in the right: each
    // takes the projectile of its child index and shoots from its own muzzle.
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        Face(right);
        const float ahead = right ? 1.0f : -1.0f;
        WeaponManage* set = TakeUp(201);
        ASSERT_NE(set, nullptr);
        EXPECT_TRUE(set->Fire());
        const std::vector<GameObject*> a = InFlight("PrjTest_Bullet");
        const std::vector<GameObject*> b = InFlight("GunTest_BulletB");
        ASSERT_EQ(a.size(), 1u);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_TRUE(Near(a[0]->transform()->position(), {0.9f * ahead, 0.2f, 0.0f}));
        EXPECT_TRUE(Near(b[0]->transform()->position(), {1.3f * ahead, 0.6f, 0.0f}));
        EXPECT_EQ(data_->bulletCount(), 998);
        // Both fly the way the hero faces.
        Run(0.1f);
        EXPECT_NEAR(a[0]->transform()->position().x, (0.9f + 3.0f) * ahead, 0.05f);
        EXPECT_NEAR(b[0]->transform()->position().x, (1.3f + 3.0f) * ahead, 0.05f);
        set->RecycleAllWeapon();
        data_->bulletCount(1000);
        Settle();
    }
}

TEST_F(OnceWeaponTest, EachGunOfAPairRollsItsOwnCriticalHit) {
    WeaponManage* set = TakeUp(202);
    int sameFlag = 0, differentFlag = 0;
    for (int shot = 0; shot < 24; ++shot) {
        set->Fire();
        const bool a = InFlight("PrjTest_Bullet").at(0)->GetComponent<Bullet>()->isCritical;
        const bool b = InFlight("GunTest_BulletB").at(0)->GetComponent<Bullet>()->isCritical;
        ++(a == b ? sameFlag : differentFlag);
        Settle();
    }
    EXPECT_GT(sameFlag, 0);
    EXPECT_GT(differentFlag, 0);
}

TEST_F(OnceWeaponTest, EveryShotUsesItsBulletsAndGunsThrowAShellButTheLauncherDoesNot) {
    struct Case {
        int id;
        const char* projectile;
        int projectiles;
        int shells;
        int bulletsUsed;
    };
    // The pair's second gun is set to throw none, to tell the guns apart.
    for (const Case& c : {Case{101, "PrjTest_Bullet", 1, 1, 0}, Case{201, "PrjTest_Bullet", 1, 1, 2},
                          Case{401, "Bullet_Missile", 1, 0, 3}, Case{501, "PrjTest_Bullet", 1, 1, 1}}) {
        SCOPED_TRACE(c.id);
        WeaponManage* set = TakeUp(c.id);
        data_->bulletCount(1000);
        set->Fire();
        EXPECT_EQ(static_cast<int>(InFlight(c.projectile).size()), c.projectiles);
        EXPECT_EQ(static_cast<int>(InFlight("BulletShell").size()), c.shells);
        EXPECT_EQ(1000 - data_->bulletCount(), c.bulletsUsed);
        set->RecycleAllWeapon();
        Settle();
    }
}

TEST_F(OnceWeaponTest, ATapFiredGunSpendsThePressDuringItsCoolDownAndFlashesAtEachShot) {
    WeaponManage* set = TakeUp(101);
    auto* gun = dynamic_cast<OnceWeapon*>(set->weaponList.at(0));
    ASSERT_NE(gun->weaponPointParticle, nullptr);
    EXPECT_FALSE(set->Fire());  // fired; the press is used up
    EXPECT_TRUE(gun->weaponPointParticle->isPlaying());
    EXPECT_TRUE(Near(gun->realFirePos, {1.2f, 0.5f, 0.0f}));
    EXPECT_FALSE(set->Fire());  // still cooling down: nothing more
    EXPECT_EQ(InFlight("PrjTest_Bullet").size(), 1u);
    Run(0.52f);
    EXPECT_FALSE(set->Fire());
    EXPECT_EQ(InFlight("PrjTest_Bullet").size(), 1u);  // the first one has gone, a second flies
    set->RecycleAllWeapon();
    EXPECT_FALSE(gun->weaponPointParticle->gameObject()->activeSelf());
}

TEST_F(OnceWeaponTest, AnAssaultRifleScattersItsShotsOverHalfAUnitOfHeight) {
    WeaponManage* set = TakeUp(501);
    auto* rifle = dynamic_cast<AssaultWeapon*>(set->weaponList.at(0));
    float low = 10.0f, high = -10.0f;
    for (int shot = 0; shot < 40; ++shot) {
        set->Fire();
        const float y = rifle->realFirePos.y;
        EXPECT_GE(y, 0.25f - 1e-5f);
        EXPECT_LE(y, 0.75f + 1e-5f);
        low = std::min(low, y);
        high = std::max(high, y);
        Run(0.12f);
    }
    EXPECT_GT(high - low, 0.35f);
    EXPECT_EQ(rifle->origFirePos, glm::vec3(1.5f, 0.5f, 0.0f));
}

}  // namespace
}  // namespace hl
