#include "GunTestWorld.h"
#include "combat/Laser.h"
#include "combat/PersistentWeapon.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <algorithm>

namespace hl {
namespace {

// The beam guns of the range put their muzzle at (1.5, 0.5) from the hero: the beam starts there.
constexpr float kMuzzleX = 1.5f;

class LaserTest : public test::GunWorld {
  protected:
    PersistentWeapon* gun = nullptr;
    Laser* laser = nullptr;

    WeaponManage* TakeUpBeam(int id) {
        WeaponManage* set = TakeUp(id);
        gun = set ? dynamic_cast<PersistentWeapon*>(set->weaponList.at(0)) : nullptr;
        laser = gun ? gun->laser : nullptr;
        return set;
    }
    bool Listed(ZombieObs* z) const {
        return std::find(laser->zombieList.begin(), laser->zombieList.end(), z) != laser->zombieList.end();
    }
    // Where a wall must stand for the beam to reach `length` (its face is a quarter unit from its centre).
    static float WallFor(float sign, float length) { return sign * (kMuzzleX + length + 0.25f); }
};

TEST_F(LaserTest, LeavesTheMuzzleLevelAlongTheHerosFacing) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right);
        Face(right);
        const float ahead = right ? 1.0f : -1.0f;
        ZombieObs* front = Enemy(6.0f * ahead);
        ZombieObs* back = Enemy(-6.0f * ahead);
        WeaponManage* set = TakeUpBeam(301);
        ASSERT_NE(laser, nullptr);
        Hold(set, 0.1f);
        const glm::vec3 at = laser->transform()->position();
        EXPECT_NEAR(at.x, kMuzzleX * ahead, 1e-4f);
        EXPECT_NEAR(at.y, 0.5f, 1e-4f);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(laser->BeamDirection(), glm::vec3(ahead, 0, 0), 1e-5f)));
        EXPECT_FLOAT_EQ(laser->length, 20.0f);
        EXPECT_LT(front->hp, 100.0f);
        EXPECT_FLOAT_EQ(back->hp, 100.0f);
        set->RecycleAllWeapon();
        GameObject::Destroy(front->gameObject());
        GameObject::Destroy(back->gameObject());
        Run(0.04f);
    }
}

TEST_F(LaserTest, TicksEveryCoolTimeWhileHeldWhetherOrNotAnythingIsInIt) {
    for (bool withEnemy : {true, false}) {
        SCOPED_TRACE(withEnemy);
        ZombieObs* z = withEnemy ? Enemy(6.0f) : nullptr;
        WeaponManage* set = TakeUpBeam(301);
        data_->bulletCount(1000);
        // Held for 0.9 s at 0.2 s a tick: at once, then at 0.2, 0.4, 0.6 and 0.8 s; a bullet each.
        Hold(set, 0.9f);
        EXPECT_EQ(data_->bulletCount(), 995);
        if (z) {
            EXPECT_FLOAT_EQ(z->hp, 100.0f - 5 * 5.0f);
        }
        // Released: the beam is off at the next step and nothing more is dealt.
        set->StopFire();
        EXPECT_FALSE(laser->isActive);
        EXPECT_FALSE(laser->laserParticleObj->activeSelf());
        Run(0.5f);
        EXPECT_EQ(data_->bulletCount(), 995);
        // Pressed again, it ticks at once.
        Hold(set, 0.02f);
        EXPECT_EQ(data_->bulletCount(), 994);
        set->RecycleAllWeapon();
        if (z) GameObject::Destroy(z->gameObject());
        Run(0.04f);
    }
}

TEST_F(LaserTest, KeepsItsTickRateWhateverTheFrameTime) {
    struct Case {
        float frameTime;
        float held;
        int ticks;
    };
    // 0.2 s a tick, held to halfway between two ticks: at 0, 0.2, ... 2.2 s.
    for (const Case& c :
         {Case{0.02f, 2.3f, 12}, Case{1.0f / 60.0f, 2.3f, 12}, Case{1.0f / 30.0f, 2.3f, 12}}) {
        SCOPED_TRACE(c.frameTime);
        WeaponManage* set = TakeUpBeam(301);
        data_->bulletCount(1000);
        Hold(set, c.held, c.frameTime);
        EXPECT_EQ(1000 - data_->bulletCount(), c.ticks);
        set->RecycleAllWeapon();
    }
}

TEST_F(LaserTest, AWallCutsTheBeamItsArtAndItsHitArea) {
    struct Case {
        int id;  // the range's beam and the shipped one
        bool right;
    };
    for (const Case& c : {Case{301, true}, Case{301, false}, Case{701, true}}) {
        SCOPED_TRACE(testing::Message() << c.id << (c.right ? " right" : " left"));
        Face(c.right);
        const float ahead = c.right ? 1.0f : -1.0f;
        GameObject* wall = Wall(WallFor(ahead, 12.0f));
        ZombieObs* before = Enemy(10.0f * ahead);
        ZombieObs* behind = Enemy(WallFor(ahead, 12.0f) + 3.0f * ahead);
        WeaponManage* set = TakeUpBeam(c.id);
        ASSERT_NE(laser, nullptr);
        Hold(set, 0.1f);
        EXPECT_NEAR(laser->length, 12.0f, 1e-3f);
        EXPECT_NEAR(laser->particleLength, 12.0f, 1e-3f);
        for (GameObject* art : laser->lengthObjs) {
            EXPECT_NEAR(art->transform()->localScale().x, 12.0f, 1e-3f);
            EXPECT_NEAR(art->transform()->localPosition().x, 6.0f, 1e-3f);
        }
        EXPECT_TRUE(laser->laserPoint->activeSelf());
        EXPECT_NEAR(laser->laserPoint->transform()->position().x, (kMuzzleX + 12.0f) * ahead, 1e-3f);
        EXPECT_LT(before->hp, 100.0f);
        EXPECT_FLOAT_EQ(behind->hp, 100.0f);

        // Released and pressed again at the same wall: the impact point shows again.
        set->StopFire();
        Hold(set, 0.04f);
        EXPECT_TRUE(laser->laserPoint->activeSelf());

        // With the wall gone it reaches 20 units, is drawn 28 long and hits what was behind the wall.
        GameObject::Destroy(wall);
        Hold(set, 0.3f);
        EXPECT_FLOAT_EQ(laser->length, 20.0f);
        EXPECT_FLOAT_EQ(laser->particleLength, 28.0f);
        for (GameObject* art : laser->lengthObjs)
            EXPECT_NEAR(art->transform()->localScale().x, 28.0f, 1e-3f);
        EXPECT_FALSE(laser->laserPoint->activeSelf());
        EXPECT_LT(behind->hp, 100.0f);

        set->RecycleAllWeapon();
        GameObject::Destroy(before->gameObject());
        GameObject::Destroy(behind->gameObject());
        Run(0.04f);
    }
}

TEST_F(LaserTest, EveryoneInTheBeamSharesTheTicksRoll) {
    // Critical half of the time: 10 or 25 a tick, the same for both.
    ZombieObs* near = Enemy(5.0f, 1000.0f);
    ZombieObs* far = Enemy(9.0f, 1000.0f);
    WeaponManage* set = TakeUpBeam(601);
    Hold(set, 2.0f);
    EXPECT_FLOAT_EQ(near->hp, far->hp);
    const float dealt = 1000.0f - near->hp;
    EXPECT_GT(dealt, 10 * 10.0f);  // some ticks were critical
    EXPECT_LT(dealt, 10 * 25.0f);  // and some were not
}

TEST_F(LaserTest, WhatLeavesOrDiesInTheBeamIsNoLongerHit) {
    ZombieObs* weak = Enemy(4.0f, 5.0f);
    ZombieObs* walker = Enemy(7.0f);
    test::TestObstacle* drum = Obstacle(9.0f, true);
    WeaponManage* set = TakeUpBeam(301);
    Hold(set, 0.02f);
    // The first tick kills the weak one, which is dropped from the list at the end of that tick.
    EXPECT_FALSE(weak->isActive);
    EXPECT_FALSE(Listed(weak));
    EXPECT_TRUE(Listed(walker));
    EXPECT_FLOAT_EQ(walker->hp, 95.0f);
    EXPECT_EQ(laser->obstacle, drum);
    EXPECT_EQ(drum->hits, 1);
    EXPECT_EQ(drum->lastDamageTims, 4);  // a tick counts as four hits on an obstacle

    // The walker and the drum step out of the beam (above it): later ticks pass them by.
    walker->transform()->SetPosition({7.0f, 10.0f, 0.0f});
    drum->transform()->SetPosition({9.0f, 10.0f, 0.0f});
    Hold(set, 0.6f);
    EXPECT_FALSE(Listed(walker));
    EXPECT_EQ(laser->obstacle, nullptr);
    EXPECT_FLOAT_EQ(walker->hp, 95.0f);
    EXPECT_EQ(drum->hits, 1);
    EXPECT_EQ(data_->bulletCount(), 1000 - 4);  // the ticks still use bullets
}

TEST_F(LaserTest, PuttingTheGunAwayOrTearingTheBeamDownSwitchesItOff) {
    ZombieObs* z = Enemy(6.0f);
    WeaponManage* set = TakeUpBeam(301);
    Hold(set, 0.1f);
    ASSERT_TRUE(laser->isActive);
    ASSERT_TRUE(Listed(z));
    set->RecycleAllWeapon();
    EXPECT_FALSE(gun->laserTrans->activeSelf());
    EXPECT_FALSE(laser->isActive);
    EXPECT_TRUE(laser->zombieList.empty());
    const float hp = z->hp;
    Run(0.5f);
    EXPECT_FLOAT_EQ(z->hp, hp);

    // A burning beam destroyed with its scene loses its parts before it hears it is switched off.
    set->SetPlayerWeapon();
    Hold(set, 0.1f);
    ASSERT_TRUE(laser->isActive);
    GameObject::Destroy(gun->laserTrans);
    Run(0.02f);
    EXPECT_LT(z->hp, hp);
}

}  // namespace
}  // namespace hl
