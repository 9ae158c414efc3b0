/*
 * Drives a hero through short simulated runs and checks walking, firing, weapon changes, damage,
 * death, revival and the violent state. The fixture fills the model, weapon and template tables
 * from in-memory text, then assembles a small scene holding the run data, the game controller, a
 * camera and the hero. A test normally calls Build to choose the carried weapons and start the
 * run, presses buttons or calls the hero directly, then steps the engine and reads the results
 * from the hero, its guns and the run data. The save data, the weapon table, the templates and the
 * test gun's hold flag outlive a test, so SetUp sets them afresh before the scene is made.
 */
#include "core/PlayerController.h"

#include "combat/CombatComponents.h"
#include "combat/FlyBombManager.h"
#include "combat/Laser.h"
#include "combat/PersistentWeapon.h"
#include "combat/ProjectileComponents.h"
#include "combat/Weapon.h"
#include "combat/WeaponComponents.h"
#include "combat/WeaponData.h"
#include "combat/WeaponManage.h"
#include "combat/ZombieObs.h"
#include "core/AnimatorManager.h"
#include "core/CameraFollow.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/HeroComponents.h"
#include "core/HeroLocator.h"
#include "core/PlayerParticleControllor.h"
#include "core/RunTables.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/FigureComponents.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderComponents.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

// A gun that records what the hero asks of it.
class TestGun : public Weapon {
  public:
    // Static because the guns are created from templates and a test has no instance to configure
    // beforehand. One value serves all test guns at once, so set it before pressing fire.
    static inline bool holdToFire = true;
    int fired = 0;
    int resets = 0;
    bool Fire() override {
        ++fired;
        // This leaves some cool-down on the gun after each shot. It does not limit the counter:
        // Fire counts each call, whatever coolTimeCount holds.
        coolTimeCount += 1.0f;
        // The result tells the hero whether the same press may go on firing: with false, a held
        // button yields one shot, with true it yields one after another.
        return holdToFire;
    }
    // Only counts the call and does not run the base version, so coolTimeCount stays as Fire left
    // it.
    void ResetCoolTime() override { ++resets; }
};

// Heroes: type 1 at level 1 whose model is the test figure.
constexpr const char* kPlayerControllerModels =
    "ID,PrefabName,ZorvanSound,HP,Speed,ViolentTime,MaxLevel,MidLevel,MidLevelSkillValue,"
    "MaxLevelSkillValue\r\n"
    "101,TestHero,ZorvanPrimo,100,6,8,20,10,0.1,50\r\n";

// Pistols (1), a rifle (2), a beam (5) and the violent gun (7); types 3, 4 and 6 have no weapon set.
constexpr const char* kPlayerControllerWeapons =
    "ID,weaponName,weaponPrefabName,bulletPrefabName,isCanHoldToFire,coolTime,damage,maxLevel,critical,"
    "QuickClickFireReducePercent,IsShow,UseBulletCount\r\n"
    "101,p,TestSet_1,b,False,0.3,10,1,0,0.5,True,1\r\n"
    "201,r,TestSet_2,b,True,0.1,10,1,0,0.5,True,1\r\n"
    "301,s,NoSuchSet,b,True,0.1,10,1,0,0.5,True,1\r\n"
    "401,m,NoSuchSet,b,True,0.1,10,1,0,0.5,True,1\r\n"
    "501,l,TestSet_5,TestBeam,True,0.1,10,1,0,0.5,True,1\r\n"
    "601,g,NoSuchSet,b,True,0.1,10,1,0,0.5,True,1\r\n"
    "701,v,TestSet_7,b,True,0.1,10,1,0,0.5,False,1\r\n";

// The names tie the tables together. TestHero is the PrefabName of model 101 and also the name of
// the weaponConfigList entry that picks each set's gun, so renaming it in one place breaks the
// link. TestSet_1, 2, 5 and 7 match weaponPrefabName in the weapon rows, while NoSuchSet is left
// without a template on purpose. The Violent child starts inactive so that a test can see it being
// switched on.
constexpr const char* kPlayerControllerTemplates = R"({
  "TestHero": { "name": "TestHero",
    "components": [ { "type": "Animator" } ],
    "children": [ { "name": "Body", "children": [ { "name": "L_shouqiang" }, { "name": "R_shouqiang" } ] },
                  { "name": "Violent", "active": false } ] },
  "TestSet_1": { "name": "TestSet_1", "components": [ { "type": "WeaponManage",
      "weaponConfigList": [ { "name": "TestHero", "rightWeapon": "Gun" } ] } ],
    "children": [ { "name": "Gun", "components": [ { "type": "TestGun" } ] } ] },
  "TestSet_2": { "name": "TestSet_2", "components": [ { "type": "WeaponManage",
      "weaponConfigList": [ { "name": "TestHero", "rightWeapon": "Gun" } ] } ],
    "children": [ { "name": "Gun", "components": [ { "type": "TestGun" } ] } ] },
  "TestSet_5": { "name": "TestSet_5", "components": [ { "type": "WeaponManage",
      "weaponConfigList": [ { "name": "TestHero", "rightWeapon": "Gun", "rightFirePos": [1.5, 1.9, 0] } ] } ],
    "children": [ { "name": "Gun", "components": [ { "type": "PersistentWeapon" } ] } ] },
  "TestBeam": { "name": "TestBeam",
    "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                    { "type": "BoxCollider", "isTrigger": true, "size": [22, 0.6, 1], "enabled": false },
                    { "type": "Laser", "thisCollider": "." } ] },
  "TestSet_7": { "name": "TestSet_7", "components": [ { "type": "WeaponManage",
      "weaponConfigList": [ { "name": "TestHero", "rightWeapon": "Gun" } ] } ],
    "children": [ { "name": "Gun", "components": [ { "type": "TestGun" } ] } ] },
  "FlyBombItem": { "name": "FlyBombItem", "components": [ { "type": "FlyBomb", "speed": 10, "effectRadius": 10 } ] },
  "ATM3_HuDun": { "name": "ATM3_HuDun", "components": [ { "type": "ParticleSystem" } ] },
  "TestZombie": { "name": "TestZombie", "components": [ { "type": "ZombieObs" } ],
    "children": [ { "name": "Hit", "tag": "ZombieBeAttack",
                    "components": [ { "type": "SphereCollider", "isTrigger": true, "radius": 0.5 } ] } ] }
})";

class PlayerControllerTest : public ::testing::Test {
  protected:
    // Runs before each test but does not start the run: the hero and the run data get their
    // start-up in the first Build, after the test has had the chance to change tables or save
    // data.
    void SetUp() override {
        RegisterPhysicsComponents();
        RegisterRenderComponents();
        RegisterFigureComponents();
        RegisterHeroComponents();
        RegisterCombatComponents();
        RegisterWeaponComponents();
        RegisterProjectileComponents();
        // The templates name their guns by the string TestGun, so the class has to be registered
        // under exactly that name before a set is instantiated.
        ComponentRegistry::Register<TestGun>("TestGun");
        // The flag is static and a test may leave it false, so it is put back here.
        TestGun::holdToFire = true;
        Templates::Clear();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a broken template text
        // shows up here and not as a null pointer later on.
        ASSERT_TRUE(Templates::AddFromText("hero test", kPlayerControllerTemplates));
        ModelData::ResetInstance();
        ModelData::Instance().InitDataFromText(kPlayerControllerModels, "Data/ModelData");
        WeaponData::ResetInstance();
        WeaponData::Instance().InitDataFromText(kPlayerControllerWeapons, "Data/WeaponData");
        PlayerData& save = PlayerData::Instance();
        // This 101 is a row of the model table. The pistol's 101 belongs to the weapon table, and
        // the two are unrelated.
        save.SetSelectedModel(101);
        save.SetWeaponState({101, 201, 301, 401, 501, 601, 701});
        save.SetNewPlayerToFalse();

        GameObject* scene = GameObject::Create("Scene");
        data_ = scene->AddComponent<GameData>();
        controller_ = scene->AddComponent<GameController>();
        GameObject* cam = GameObject::Create("Camera");
        camera_ = cam->AddComponent<CameraFollow>();
        // The range is wide enough that the camera limits do not matter unless a test narrows
        // them.
        camera_->xMin = 0.0f;
        camera_->xMax = 1000.0f;
        GameObject* hero = GameObject::Create("Player");
        Rigidbody* body = hero->AddComponent<Rigidbody>();
        // A kinematic body without gravity is not moved by forces, so a change in the hero's
        // position comes from code that sets it.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        hero_ = hero->AddComponent<PlayerController>();
    }
    void TearDown() override {
        Templates::Clear();
        WeaponData::ResetInstance();
    }

    // Builds the hero carrying `equipped` and lets the run go: the first time through the scene's own
    // start-up, afterwards by hand.
    void Build(const std::vector<int>& equipped) {
        // The carried weapons go into the save first, because start-up and Init choose the weapon
        // in hand from them.
        PlayerData::Instance().SetEquipWeaponState(equipped);
        if (!started_) {
            Step(1);
            started_ = true;
        } else {
            // The scene's start-up has already run and will not run again, so a later Build in the
            // same test repeats the initialisation by hand, the run data before the hero.
            data_->Init();
            hero_->Init();
        }
        data_->IsPause(false);
        // Replaces the speed of the run, whatever the model row gave (6 here), with a round
        // figure: 5 units a second at 0.02 s a frame is 0.1 units a frame. The distances in the
        // walking test rest on this.
        data_->walkSpeed = 5.0f;
    }
    // Finds a gun by type, which is the id divided by 100 with the remainder dropped: 203 / 100 =
    // 2. The result is null when the type has no set, and also when its gun is not a TestGun, as
    // with the beam of type 5.
    TestGun* GunOf(int type) const {
        for (WeaponManage* set : hero_->allSystemWeapon)
            if (set && set->id / 100 == type) return dynamic_cast<TestGun*>(set->weaponList.at(0));
        return nullptr;
    }
    float HeroX() const { return hero_->transform()->position().x; }
    // Frames are 0.02 s long, so 50 frames are one second of play.
    void Step(int frames = 1) { engine_.RunFrames(frames, 0.02f); }

    Log::Capture log_;  // the missing weapon sets are logged on purpose
    test::RunTables tables_;
    // Members are destroyed in reverse order of declaration, so the engine goes away before the
    // tables and the log capture declared above it.
    Engine engine_;
    // These pointers are borrowed: the fixture never deletes the components, and must not use them
    // once the engine is gone.
    GameData* data_ = nullptr;
    GameController* controller_ = nullptr;
    CameraFollow* camera_ = nullptr;
    PlayerController* hero_ = nullptr;
    bool started_ = false;
};

TEST_F(PlayerControllerTest, BuildsTheModelAndEveryWeaponSet) {
    Build({101});
    ASSERT_NE(hero_->ActorModelTrans, nullptr);
    EXPECT_EQ(hero_->ActorModelTrans->parent(), hero_->transform());
    ASSERT_NE(hero_->playerRightHandTrans, nullptr);
    EXPECT_EQ(hero_->playerRightHandTrans->gameObject()->name, "R_shouqiang");
    // Types 3 to 6 name a missing set: its slot stays empty and the others are built.
    ASSERT_EQ(hero_->allSystemWeaponIds, (std::vector<int>{101, 201, 301, 401, 501, 601, 701}));
    // The slots run parallel to allSystemWeaponIds, so index 2 is weapon 301, whose set is
    // missing, and index 6 is the violent gun 701.
    EXPECT_NE(hero_->allSystemWeapon[0], nullptr);
    EXPECT_NE(hero_->allSystemWeapon[1], nullptr);
    EXPECT_EQ(hero_->allSystemWeapon[2], nullptr);
    EXPECT_NE(hero_->allSystemWeapon[6], nullptr);
    EXPECT_FLOAT_EQ(HeroX(), PlayerController::kStartX);
    EXPECT_EQ(HeroLocator::Get(), hero_->transform());
}

// With two weapons carried the one in the second slot is taken up, whatever its type: {101, 201}
// gives 201 and {201, 101} gives 101. A single weapon is taken up itself.
TEST_F(PlayerControllerTest, TheFirstWeaponInHand) {
    struct Case {
        std::vector<int> equipped;
        int inHand;
    };
    const Case cases[] = {{{101}, 101}, {{201}, 201}, {{101, 201}, 201}, {{201, 101}, 101}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equipped.size());
        Build(c.equipped);
        EXPECT_EQ(data_->curUseWeaponId, c.inHand);
        ASSERT_NE(hero_->curUseWeapon, nullptr);
        EXPECT_EQ(hero_->curUseWeapon->id, c.inHand);
        // Only the set in hand shows its gun.
        for (WeaponManage* set : hero_->allSystemWeapon) {
            if (set) {
                EXPECT_EQ(set->weaponTransList[0]->gameObject()->activeSelf(), set == hero_->curUseWeapon);
            }
        }
        // The next case initialises the same hero again, so the guns of this one are handed back
        // first.
        for (WeaponManage* set : hero_->allSystemWeapon)
            if (set) set->RecycleAllWeapon();
    }
}

TEST_F(PlayerControllerTest, WalkingStopsAtTheCameraLimitsAndCountsOnlyNewGround) {
    Build({101});
    // The limit lies 2 units ahead. At 0.1 units a frame it is reached after about 20 of the 50
    // frames, and the rest show that the hero stays there.
    camera_->xMax = HeroX() + 2.0f;
    hero_->SetRightButtonPressState(true);
    Step(50);  // one second at 5 units a second, but the limit comes first
    EXPECT_GE(HeroX(), camera_->xMax);
    // The hero may end slightly beyond the limit, because movement comes in whole steps of 0.1.
    // The bound of 0.2 leaves room for one step and some rounding.
    EXPECT_LT(HeroX(), camera_->xMax + 0.2f);
    EXPECT_EQ(hero_->curFaceDirection, FaceDirection::Right);
    const float reached = data_->curDistance();
    EXPECT_NEAR(reached, 2.0f, 1.0f);

    // At the limit the hero still turns and walks on the spot.
    const float x = HeroX();
    Step(5);
    EXPECT_FLOAT_EQ(HeroX(), x);
    // Walking follows the pressed button and not the change in position, so it stays true while
    // the limit holds the hero in place.
    EXPECT_TRUE(hero_->isWalking);

    hero_->SetRightButtonPressState(false);
    hero_->SetLeftButtonPressState(true);
    // The left limit is now 1 unit behind the hero, about 10 frames of walking, so the 50 frames
    // again run well past the moment it is reached.
    camera_->xMin = x - 1.0f;
    Step(50);
    EXPECT_LE(HeroX(), camera_->xMin);
    EXPECT_GT(HeroX(), camera_->xMin - 0.2f);
    EXPECT_EQ(hero_->curFaceDirection, FaceDirection::Left);
    EXPECT_FALSE(HeroLocator::FacesRight());
    // The model is mirrored by a negative x scale on its own transform. The hero's root scale is
    // separate and is what the violent state enlarges.
    EXPECT_FLOAT_EQ(hero_->ActorModelTrans->localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(data_->curDistance(), reached);  // walking back never lowers the distance

    hero_->SetLeftButtonPressState(false);
    Step(1);
    EXPECT_EQ(hero_->curRunDirection, RunDirection::None);
    // Releasing the button clears the running direction but keeps the facing, so a standing hero
    // goes on looking where it last walked.
    EXPECT_EQ(hero_->curFaceDirection, FaceDirection::Left);
    EXPECT_FALSE(hero_->isWalking);
}

TEST_F(PlayerControllerTest, AGunWithoutHoldFiresOncePerPress) {
    // Set before the first press, since the hero acts on what Fire returns.
    TestGun::holdToFire = false;
    Build({101});
    TestGun* pistol = GunOf(1);
    ASSERT_NE(pistol, nullptr);
    hero_->SetFireButtonPressState(true);
    Step(10);
    EXPECT_EQ(pistol->fired, 1);
    hero_->SetFireButtonPressState(false);
    // Checked without stepping a frame: the release itself calls ResetCoolTime, not the next
    // update.
    EXPECT_EQ(pistol->resets, 1);  // the release shortens what is left of the cool-down
    Step(2);
    hero_->SetFireButtonPressState(true);
    Step(10);
    EXPECT_EQ(pistol->fired, 2);
    // The hero's own counter adds up over presses, one shot from each of the two.
    EXPECT_EQ(hero_->shotsFired, 2);
}

TEST_F(PlayerControllerTest, AGunWithHoldKeepsFiringWhileHeld) {
    Build({201});
    TestGun* rifle = GunOf(2);
    ASSERT_NE(rifle, nullptr);
    hero_->SetFireButtonPressState(true);
    Step(10);
    // Ten frames with the button down give at least one call each, although Fire adds a full
    // second of cool-down every time.
    EXPECT_GE(rifle->fired, 10);
    EXPECT_TRUE(hero_->isFiring);
    hero_->SetFireButtonPressState(false);
    Step(1);
    EXPECT_FALSE(hero_->isFiring);
}

TEST_F(PlayerControllerTest, TheBeamLeavesTheMuzzleAndTurnsWithTheModel) {
    Build({101, 501});
    ASSERT_EQ(data_->curUseWeaponId, 501);
    // Type 5 uses a PersistentWeapon, for which GunOf would return null, so the gun is taken from
    // the set in hand.
    auto* gun = dynamic_cast<PersistentWeapon*>(hero_->curUseWeapon->weaponList.at(0));
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->laser, nullptr);
    // The beam hangs under the model and not under the hero's root, so mirroring the model carries
    // it to the other side as well.
    EXPECT_EQ(gun->laserTrans->transform()->parent(), hero_->ActorModelTrans);
    hero_->SetFireButtonPressState(true);
    Step(2);
    ASSERT_TRUE(gun->laser->isActive);
    struct Case {
        bool left;
        float ahead;
    };
    // Right, left and right again, so that turning back is covered and not just the first turn.
    for (const Case& c : {Case{false, 1.0f}, Case{true, -1.0f}, Case{false, 1.0f}}) {
        SCOPED_TRACE(c.left);
        hero_->SetLeftButtonPressState(c.left);
        hero_->SetRightButtonPressState(!c.left);
        Step(2);
        const glm::vec3 hero = hero_->transform()->position();
        const glm::vec3 beam = gun->laserTrans->transform()->position();
        // The offset comes from rightFirePos in TestSet_5, which is 1.5 across and 1.9 up. Facing
        // right the beam starts at hero.x + 1.5, facing left at hero.x - 1.5, with the height
        // unchanged.
        EXPECT_NEAR(beam.x, hero.x + 1.5f * c.ahead, 1e-3f);
        EXPECT_NEAR(beam.y, 1.9f, 1e-3f);
        EXPECT_NEAR(gun->laser->BeamDirection().x, c.ahead, 1e-5f);
        EXPECT_NEAR(gun->laser->BeamDirection().y, 0.0f, 1e-5f);
    }
    // Put away with the weapon change, the beam goes off.
    hero_->ChangeUseWeapon(-1);
    // Here -1 moves from 501 to the pistol. The beam must be off as soon as the call returns,
    // without waiting for a frame.
    EXPECT_FALSE(gun->laserTrans->activeSelf());
    EXPECT_FALSE(gun->laser->isActive);

    // Taken up while the hero is drawn larger (the violent state's end shrinks it back), the beam grows
    // and shrinks with the gun in hand and stays at its muzzle.
    hero_->transform()->SetLocalScale(glm::vec3(1.5f));
    // This -1 returns to 501. The fire button has been held since the start of the test, so the
    // beam comes on again without a new press.
    hero_->ChangeUseWeapon(-1);
    Step(2);
    ASSERT_TRUE(gun->laser->isActive);
    hero_->transform()->SetLocalScale(glm::vec3(1.0f));
    Step(1);
    const glm::vec3 hero = hero_->transform()->position();
    // Back at scale 1 the offset must be 1.5 again. A beam that kept the size it was taken up at
    // would sit at 1.5 x 1.5 = 2.25 instead.
    EXPECT_NEAR(gun->laserTrans->transform()->position().x, hero.x + 1.5f, 1e-3f);
    EXPECT_NEAR(gun->laserTrans->transform()->position().y, 1.9f, 1e-3f);
}

TEST_F(PlayerControllerTest, WeaponChangeRules) {
    Build({101, 201});
    ASSERT_EQ(data_->curUseWeaponId, 201);
    // -1 alternates between the two carried weapons.
    hero_->ChangeUseWeapon(-1);
    EXPECT_EQ(data_->curUseWeaponId, 101);
    hero_->ChangeUseWeapon(-1);
    EXPECT_EQ(data_->curUseWeaponId, 201);

    // A weapon of the type in hand changes nothing.
    WeaponManage* before = hero_->curUseWeapon;
    // 205 has no row in the table, but 205 / 100 = 2 is the type of the 201 in hand, so the
    // request ends there.
    hero_->ChangeUseWeapon(205);
    EXPECT_EQ(hero_->curUseWeapon, before);
    EXPECT_EQ(data_->curUseWeaponId, 201);

    // A picked-up type becomes slot 1 next to slot 0.
    hero_->ChangeUseWeapon(101);
    // Slot 0 keeps its 101 and the 201 in slot 1 is replaced, which leaves the same id in both
    // slots. Duplicates are allowed.
    EXPECT_EQ(hero_->allEquipWeaponIds, (std::vector<int>{101, 101}));
    EXPECT_EQ(data_->curUseWeaponId, 101);

    // A type without a weapon set keeps the weapon in hand, shown.
    hero_->ChangeUseWeapon(301);
    EXPECT_EQ(data_->curUseWeaponId, 101);
    EXPECT_TRUE(hero_->curUseWeapon->weaponTransList[0]->gameObject()->activeSelf());

    // No change at all during the violent state.
    data_->isViolentState = true;
    // 201 has a set and differs in type from the 101 in hand, so the violent flag alone is what
    // refuses this change.
    hero_->ChangeUseWeapon(201);
    EXPECT_EQ(data_->curUseWeaponId, 101);
}

TEST_F(PlayerControllerTest, WithOneWeaponNextReselectsIt) {
    Build({201});
    WeaponManage* rifle = hero_->curUseWeapon;
    data_->curUseWeaponId = 0;  // as if nothing were in hand, so that -1 is not refused as the same type
    hero_->ChangeUseWeapon(-1);
    EXPECT_EQ(hero_->curUseWeapon, rifle);
}

TEST_F(PlayerControllerTest, DamageIsIgnoredUnderEveryImmunity) {
    Build({101});
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing and get the run
        // data and the hero as arguments.
        void (*set)(GameData&, PlayerController&);
    };
    const Case cases[] = {
        {"paused", [](GameData& d, PlayerController&) { d.isPause = true; }},
        {"shield", [](GameData& d, PlayerController&) { d.IsProtectShield(true); }},
        {"violent", [](GameData& d, PlayerController&) { d.isViolentState = true; }},
        {"bomb strike", [](GameData& d, PlayerController&) { d.isFlyBombing = true; }},
        {"dead", [](GameData&, PlayerController& h) { h.isDead = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Health is filled before each case so that damage let through in one cannot upset the
        // next.
        data_->curHp(data_->maxHp);
        c.set(*data_, *hero_);
        hero_->BeAttack(30.0f);
        EXPECT_FLOAT_EQ(data_->curHp(), data_->maxHp);
        // All five conditions are cleared, whichever was set, so each case tests one immunity by
        // itself and the last attack below meets none.
        data_->isPause = false;
        data_->IsProtectShield(false);
        data_->isViolentState = false;
        data_->isFlyBombing = false;
        hero_->isDead = false;
    }
    hero_->BeAttack(30.0f);
    EXPECT_FLOAT_EQ(data_->curHp(), data_->maxHp - 30.0f);
    EXPECT_TRUE(hero_->animatorManager->anim->GetTrigger("BeAttackTrigger"));
}

TEST_F(PlayerControllerTest, TheDeathDelayCountsOnlyUnpausedTime) {
    Build({101});
    hero_->Dead();
    EXPECT_TRUE(hero_->isDead);
    EXPECT_TRUE(hero_->animatorManager->anim->GetBool("IsDead"));
    Step(50);  // 1 s
    data_->isPause = true;
    Step(100);  // paused: the delay stands still
    EXPECT_FALSE(data_->isPause && data_->IsWin);
    data_->isPause = false;
    // 50 + 5 frames of 0.02 s make 1.1 s. The 100 paused frames are another 2 s, so if they
    // counted, the delay of 1.2 s would be long over.
    Step(5);  // 1.1 s unpaused
    EXPECT_FALSE(data_->isPause) << "the revive offer came before 1.2 s of play";
    // The total is now 65 frames, or 1.3 s of play.
    Step(10);  // past 1.2 s: GameController.Dead pauses the run
    EXPECT_TRUE(data_->isPause);
    // A second death while dead does nothing.
    hero_->Dead();
    EXPECT_TRUE(hero_->isDead);
}

TEST_F(PlayerControllerTest, DeadHeroNeitherMovesNorFires) {
    Build({201});
    hero_->SetRightButtonPressState(true);
    hero_->SetFireButtonPressState(true);
    // Both buttons are down, but no frame has run since, so the position and shot count read next
    // are the values from before any movement or firing.
    hero_->Dead();
    const float x = HeroX();
    const int fired = GunOf(2)->fired;
    Step(10);
    EXPECT_FLOAT_EQ(HeroX(), x);
    EXPECT_EQ(GunOf(2)->fired, fired);
}

TEST_F(PlayerControllerTest, ViolentStateTakesUpItsGunGrowsAndHitsNearbyEnemies) {
    Build({101, 201});
    GameObject* near = Templates::Instantiate("TestZombie");
    // The two enemies stand at 7.5 and 9 units, on either side of the reach of the hit, so that
    // one is found and the other is not.
    near->transform()->SetPosition(hero_->transform()->position() + glm::vec3(7.5f, 0.0f, 0.0f));
    GameObject* far = Templates::Instantiate("TestZombie");
    far->transform()->SetPosition(hero_->transform()->position() + glm::vec3(9.0f, 0.0f, 0.0f));
    // Enough health for the enemies to outlast the hit, so the pointer compared below still refers
    // to a living one.
    near->GetComponent<ZombieObs>()->hp = far->GetComponent<ZombieObs>()->hp = 1000.0f;
    Step(1);

    hero_->StartViolentState();
    EXPECT_TRUE(data_->isViolentState);
    // 701 is not among the carried weapons: the violent state brings its own gun and leaves the
    // carried list for the return.
    EXPECT_EQ(data_->curUseWeaponId, 701);
    EXPECT_EQ(hero_->zombie, near->GetComponent<ZombieObs>());
    EXPECT_TRUE(hero_->ActorModelTrans->gameObject()->Find("Violent")->activeSelf());
    // The growth is gradual, so the scale is compared after a second and not right after the call.
    Step(50);
    EXPECT_NEAR(hero_->transform()->localScale().x, PlayerController::kViolentScale, 1e-3);

    // Starting again while violent changes nothing.
    hero_->StartViolentState();
    EXPECT_EQ(data_->curUseWeaponId, 701);

    hero_->StopViolentState();
    EXPECT_FALSE(data_->isViolentState);
    EXPECT_EQ(data_->curUseWeaponId, 201);  // the first carried weapon that is not a pistol
    EXPECT_FALSE(hero_->ActorModelTrans->gameObject()->Find("Violent")->activeSelf());
    Step(50);
    EXPECT_NEAR(hero_->transform()->localScale().x, 1.0f, 1e-3);
}

TEST_F(PlayerControllerTest, TheWeaponAfterTheViolentState) {
    struct Case {
        std::vector<int> equipped;
        int tryUse;
        int expected;
    };
    const Case cases[] = {
        {{101}, 0, 101},         // the only one
        {{101, 201}, 0, 201},    // the first that is not a pistol
        {{101, 105}, 0, 0},      // pistols only
        {{101, 201}, 301, 301},  // a weapon picked up on the road wins
    };
    // No Build is needed: the cases vary just the equipped list in the save and tryUseWeaponId,
    // and the answer follows from these. A result of 0 stands for no choice, as with {101, 105},
    // where both ids divide to type 1.
    for (const Case& c : cases) {
        PlayerData::Instance().SetEquipWeaponState(c.equipped);
        data_->tryUseWeaponId = c.tryUse;
        EXPECT_EQ(hero_->ViolentReturnWeaponId(), c.expected);
    }
}

TEST_F(PlayerControllerTest, RebornStandsUpUnderABombStrike) {
    Build({101});
    // Reborn starts a bomb strike, so the manager is initialised before it is called.
    FlyBombManager::Instance().Init();
    hero_->Dead();
    // 100 frames are 2 s, past the 1.2 s delay, so the run is paused as it would be when the
    // revive is offered.
    Step(100);
    ASSERT_TRUE(data_->isPause);
    // Goes through the controller and not the hero, because reviving also has to lift the pause
    // and refill the health in the run data.
    controller_->Reborn();
    EXPECT_FALSE(hero_->isDead);
    EXPECT_FALSE(data_->isPause);
    EXPECT_FLOAT_EQ(data_->curHp(), data_->maxHp);
    EXPECT_FALSE(hero_->animatorManager->anim->GetBool("IsDead"));
    // Unhurt while the bombs fall; hurt again once the first has gone off.
    EXPECT_TRUE(data_->isFlyBombing);
    hero_->BeAttack(10.0f);
    EXPECT_FLOAT_EQ(data_->curHp(), data_->maxHp);
    // 300 frames are 6 s, which gives the strike time to end the immunity.
    Step(300);
    EXPECT_FALSE(data_->isFlyBombing);
    hero_->BeAttack(10.0f);
    EXPECT_FLOAT_EQ(data_->curHp(), data_->maxHp - 10.0f);
    // The hero can walk again.
    const float x = HeroX();
    hero_->SetRightButtonPressState(true);
    Step(10);
    EXPECT_GT(HeroX(), x);
}

TEST_F(PlayerControllerTest, TheShieldEffectTravelsWithTheHeroAndShowsOnDemand) {
    // The component is added and initialised by hand, without Build, since the effect needs just
    // the hero's transform as its parent.
    auto* effects = hero_->gameObject()->AddComponent<PlayerParticleControllor>();
    effects->Init();
    ASSERT_NE(effects->protectShieldTran, nullptr);
    ASSERT_NE(effects->protectShieldPS, nullptr);
    EXPECT_EQ(effects->protectShieldTran->parent(), hero_->transform());
    // Init creates the effect hidden, so nothing is seen until Show asks for it.
    EXPECT_FALSE(effects->protectShieldTran->gameObject()->activeSelf());
    effects->Show(PlayerParticleType::ProtectShield);
    EXPECT_TRUE(effects->protectShieldTran->gameObject()->activeSelf());
    EXPECT_TRUE(effects->protectShieldPS->isPlaying());
    effects->Hide(PlayerParticleType::ProtectShield);
    EXPECT_FALSE(effects->protectShieldTran->gameObject()->activeSelf());
}

TEST_F(PlayerControllerTest, OwnedGunsCarryTheNumbersOfTheirLevel) {
    // The rifle levelled to 3: its own row, not the level-1 row, arms the run.
    ASSERT_TRUE(WeaponData::Instance().InitDataFromText(
        std::string(kPlayerControllerWeapons) + "203,r,TestSet_2,b,True,0.05,25,3,40,0.8,True,2\r\n", "Data/WeaponData"));
    PlayerData::Instance().SetWeaponState({101, 203});
    Build({101, 203});
    EXPECT_EQ(data_->curUseWeaponId, 203);
    TestGun* rifle = GunOf(2);
    ASSERT_NE(rifle, nullptr);
    // GunOf(2) finds the set through 203 / 100 = 2. The level-1 row 201 is still in the table with
    // damage 10 and cool-down 0.1, so the values below tell the two rows apart.
    EXPECT_EQ(rifle->id, 203);
    EXPECT_FLOAT_EQ(rifle->damage, 25.0f);
    EXPECT_FLOAT_EQ(rifle->coolTime, 0.05f);
    EXPECT_FLOAT_EQ(rifle->critical, 40.0f);
    EXPECT_FLOAT_EQ(rifle->quickClickFireReducePercent, 0.8f);
    EXPECT_EQ(rifle->useBulletCount, 2);
}

// Needs no scene, as PoseSetOf is static and works from the name alone. Several names may share a
// pose set, and -1 is the answer for a name without one.
TEST(AnimatorManagerTest, PoseSetsByWeaponTemplate) {
    struct Case {
        const char* name;
        float value;
    };
    const Case cases[] = {{"arm_shouqiang", 0},
                          {"arm_shuangqiang", 1},
                          {"arm_tujibuqiang", 2},
                          {"arm_danshouchongfengqiang", 2},
                          {"arm_feidanqiang", 3},
                          {"arm_nupao", 3},
                          {"arm_jiatelin", 4},
                          {"WeaponSet_9", -1},
                          {"", -1}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AnimatorManager::PoseSetOf(c.name), c.value) << c.name;
}

}  // namespace
}  // namespace hl
