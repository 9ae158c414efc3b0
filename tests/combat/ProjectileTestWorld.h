/*
 * Builds a complete small scene for each test and gives the suites helpers to fill it and step it.
 * Set-up registers the component types, loads the templates, then brings up the scene objects, the
 * hero and the two bullet managers, in that order. A test then places targets, fires something and
 * calls Run, and reads the outcome from the component pointers that the helpers returned. Each
 * enemy or obstacle is a root object holding the state and a tagged child holding the trigger box.
 * The hero locator is static state shared between tests, so tear-down resets it.
 */
#pragma once
// A small shooting range for the projectile tests: the shipped templates (bombs, effects) plus a few
// test projectiles, a hero at the origin, GameData, the effect player, and enemies and obstacles built
// in code with just the parts a hit needs. Frames are 0.02 s long: one fixed step each.
#include "combat/BulletManager.h"
#include "combat/FlyBombManager.h"
#include "combat/ObstacleBase.h"
#include "combat/ProjectileComponents.h"
#include "combat/SceneParticleController.h"
#include "combat/ZombieObs.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/FigureComponents.h"
#include "platform/render/RenderComponents.h"

#include <gtest/gtest.h>

#include <string>

namespace hl::test {

// An obstacle that takes or refuses hits as told, and remembers what it was given.
class TestObstacle : public ObstacleBase {
  public:
    // BeAttack returns this as it stands, so a test can switch an obstacle between taking and
    // refusing hits at any moment.
    bool absorbs = true;
    int hits = 0;
    int lastDamageTims = 0;
    bool BeAttack(float damage, int damageTims) override {
        (void)damage;
        // Refused hits count too: hits is the number of calls, not of absorbed shots.
        ++hits;
        lastDamageTims = damageTims;
        return absorbs;
    }
};

class ProjectileWorld : public ::testing::Test {
  protected:
    // The blast's box is 6 wide and centred 3 from its root, so a blast at x = 0 with angle 0
    // covers x from 0 to 6. PrjTest_NoBullet has a collider but no bullet component.
    static constexpr const char* kTemplates = R"({
      "PrjTest_Bullet": { "name": "PrjTest_Bullet",
        "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                        { "type": "BoxCollider", "isTrigger": true, "size": [1.0, 0.3, 1] },
                        { "type": "OnceBullet" } ] },
      "PrjTest_Blast": { "name": "PrjTest_Blast",
        "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                        { "type": "BoxCollider", "isTrigger": true, "size": [6, 3, 1], "center": [3, 0, 0] },
                        { "type": "ScattergunBullet", "boxCollider": ".", "bulletPs": "Ps" } ],
        "children": [ { "name": "Ps", "components": [ { "type": "ParticleSystem", "loop": false } ] } ] },
      "PrjTest_NoBullet": { "name": "PrjTest_NoBullet",
        "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [1, 1, 1] } ] }
    })";

    void SetUp() override {
        // Templates name their components by type, so the types are registered before any template
        // is added.
        RegisterPhysicsComponents();
        RegisterRenderComponents();
        RegisterFigureComponents();
        RegisterProjectileComponents();
        // Templates can still be there from an earlier test in the same process; the text is added
        // only once.
        if (!Templates::Has("PrjTest_Bullet")) {
            ASSERT_TRUE(Templates::AddFromText("Templates/PrjTest.json", kTemplates));
        }
        Templates::LoadAll();
        data_ = GameObject::Create("GameData")->AddComponent<GameData>();
        effects_ = GameObject::Create("SceneParticleController")->AddComponent<SceneParticleController>();
        effects_->Init();
        hero_ = GameObject::Create("Hero");
        HeroLocator::Set(hero_->transform());
        HeroLocator::SetFacesRight(true);
        BulletManager::Instance().Init();
        FlyBombManager::Instance().Init();
    }
    void TearDown() override {
        // Runs while engine_ is still alive, so the locator lets go of the hero's transform before
        // the scene goes. Facing right is put back for the next test.
        HeroLocator::Clear(hero_->transform());
        HeroLocator::SetFacesRight(true);
    }

    // An attackable enemy standing at x with its hit area (tag "ZombieBeAttack") on a child.
    ZombieObs* Enemy(float x, float hp = 100.0f, bool attackable = true, float y = 0.0f) {
        GameObject* z = GameObject::Create("Enemy");
        z->transform()->SetPosition(glm::vec3(x, y, 0.0f));
        // Kinematic and without gravity, the enemy stays where it was put however many frames run.
        auto* rb = z->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        rb->SetUseGravity(false);
        auto* obs = z->AddComponent<ZombieObs>();
        GameObject* area = GameObject::Create("BeAttackCollider", z->transform());
        area->tag = "ZombieBeAttack";
        auto* box = area->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        // Half a unit wide: an enemy at x = 9 can be hit from 8.75 to 9.25.
        box->SetSize(glm::vec3(0.5f, 2.0f, 1.0f));
        obs->isActive = true;
        obs->isCanBeAttacke = attackable;
        obs->hp = hp;
        obs->maxhp = hp;
        obs->flyBombDamagePercent = 0.25f;
        return obs;
    }

    TestObstacle* Obstacle(float x, bool absorbs) {
        GameObject* o = GameObject::Create("Obstacle");
        o->transform()->SetPosition(glm::vec3(x, 0.0f, 0.0f));
        // Unlike an enemy, an obstacle gets no Rigidbody; the test projectiles bring their own.
        auto* obs = o->AddComponent<TestObstacle>();
        obs->absorbs = absorbs;
        obs->isActive = true;
        GameObject* area = GameObject::Create("BeAttackCollider", o->transform());
        area->tag = "ObstacleBeAttack";
        auto* box = area->AddComponent<BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(glm::vec3(0.5f, 2.0f, 1.0f));
        return obs;
    }

    // A solid wall: tag "Wall" for projectiles, layer "Wall" for beams.
    GameObject* Wall(float x) {
        GameObject* w = GameObject::Create("Wall");
        w->tag = "Wall";
        w->layer = LayerMask::NameToLayer("Wall");
        w->transform()->SetPosition(glm::vec3(x, 0.0f, 0.0f));
        // Not made a trigger, unlike the hit areas. Wall(1) fills x from 0.75 to 1.25.
        w->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.5f, 4.0f, 1.0f));
        return w;
    }

    static Pool* WeaponPool() { return PoolManager::Get("WeaponPool"); }
    static Pool* ParticlePool() { return PoolManager::Get("ParticlePool"); }

    // Adding 0.5 rounds to the nearest whole frame: 0.26 s gives 13 frames even if the division
    // lands just under 13. Less than half a frame runs nothing.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }

    // Declared first, so it is built before the pointers below and destroyed after them. They are
    // borrowed from the scene and not deleted here.
    Engine engine_;
    GameData* data_ = nullptr;
    SceneParticleController* effects_ = nullptr;
    GameObject* hero_ = nullptr;
};

}  // namespace hl::test
