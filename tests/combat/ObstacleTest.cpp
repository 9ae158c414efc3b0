/*
 * Runs the knife, nail-bed and oil-drum obstacles through a simulated world and checks how high
 * they stand, what they do to the hero, to enemies and to bullets, and what remains of them when a
 * pooled instance is used again. A test lays an obstacle out with Place, moves time on with Run,
 * reads the state and hands the obstacle back with Remove. Many tests loop over a table of cases
 * inside one world, so hero position, health, shield, pause flag and pooled instances carry over
 * from case to case unless the loop resets them. Expected heights and push distances come largely
 * from the obstacle classes' own constants, while health figures follow from the small data table
 * in the fixture.
 */
#include "ProjectileTestWorld.h"
#include "combat/CombatComponents.h"
#include "combat/KnifeObs.h"
#include "combat/NailObs.h"
#include "combat/OilDrumObs.h"
#include "combat/OnceBullet.h"
#include "core/CameraFollow.h"
#include "core/PlayerController.h"
#include "data/ObstacleData.h"
#include "platform/engine/Log.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/EaseFunctions.h"
#include "streaming/ItemOtherInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace hl {
namespace {

// The shipped obstacle templates on a shooting range with a hero that can be hurt and pushed: the hero
// stands at x = 0 with 100 health, its contact sphere (radius 0.5) 1.3 above its feet, as in the game.
class ObstacleTest : public test::ProjectileWorld {
  protected:
    // The hero starts at 100 health, so the knife's 15 and the nails' 10 are where the expected 85
    // and 90 come from. The drum's row says 0; the 25 its blast takes from an enemy does not come
    // from here.
    static constexpr const char* kObstacleData =
        "ID,EditName,Damage\r\n"
        "50,knife,15\r\n"
        "51,nails,10\r\n"
        "52,drum,0\r\n";

    // The base set-up has to run first, because hero_ and data_ are used further down. The
    // obstacle table is filled before a test can place anything, since SetData is handed ids from
    // it.
    void SetUp() override {
        ProjectileWorld::SetUp();
        RegisterCombatComponents();
        ObstacleData::ResetInstance();
        // A fatal failure here makes gtest skip the test body, so no test runs against an empty
        // table. TearDown still runs.
        ASSERT_TRUE(ObstacleData::Instance().InitDataFromText(kObstacleData, "Data/ObstacleData"));
        // Kinematic and without gravity, the hero does not fall while time is run, so the checks
        // on its x see only walking and pushes.
        auto* body = hero_->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        player_ = hero_->AddComponent<PlayerController>();
        // The sphere sits on a child object and covers heights 0.8 to 1.8 and half a unit to
        // either side of the hero. An obstacle has to reach into that space to touch the hero.
        auto* contact = GameObject::Create("Trigger", hero_->transform())->AddComponent<SphereCollider>();
        contact->SetIsTrigger(true);
        contact->SetRadius(0.5f);
        contact->SetCenter(glm::vec3(0.0f, 1.3f, 0.0f));
        camera_ = GameObject::Create("GameCamera")->AddComponent<CameraFollow>();
        // The tests place things between x = -1 and x = 30, well inside these limits.
        camera_->xMin = -100.0f;
        camera_->xMax = 100.0f;
        data_->selectedModelId = 101;
        data_->curHp(100.0f);
    }
    void TearDown() override {
        // The table is a singleton and would outlive the test, so it is dropped here, before the
        // base class takes its world down.
        ObstacleData::ResetInstance();
        ProjectileWorld::TearDown();
    }

    // Spawned and set up the way a prop group does it: Init, the entry's other info, then SetData.
    // The drum's object is its middle; the prop groups stand it on the road this high.
    static constexpr float kDrumY = 1.08f;

    // For knife and nails otherInfo reads id&wait&move time: "50&0.5&0.2" waits 0.5 s and then
    // takes 0.2 s to rise. Left empty, the template's own timings apply. T has to be on the
    // spawned object itself and may be a base class such as ItemBase. A failed spawn is recorded
    // as a test failure and gives null.
    template <typename T>
    T* Place(const char* templateName, int id, float x, const std::string& otherInfo = "", float y = 0.0f) {
        GameObject* go = PoolManager::Get("ItemPool")->Spawn(templateName, glm::vec3(x, y, 0.0f));
        EXPECT_NE(go, nullptr);
        if (!go) return nullptr;
        auto* obstacle = go->GetComponent<T>();
        obstacle->Init();
        ItemOtherInfo::Instance().SetOtherInfoOfTrans(go, otherInfo);
        obstacle->SetData(id);
        return obstacle;
    }
    // This returns the object to the pool without destroying it. The next Place of the same
    // template can hand out the same instance, so an old pointer may then refer to the new
    // placement.
    static void Remove(ItemBase* item) { PoolManager::Get("ItemPool")->Despawn(item->gameObject()); }

    // The run direction is cleared too, so the hero stands still and a change in its x comes from
    // the push alone.
    void Face(bool right) {
        player_->curRunDirection = RunDirection::None;
        player_->curFaceDirection = right ? FaceDirection::Right : FaceDirection::Left;
    }
    float HeroX() const { return hero_->transform()->position().x; }

    // Shots start at x = 0 with speed 30, so one reaches an obstacle at 3 after about 0.1 s and an
    // enemy at 6 after about 0.2 s.
    OnceBullet* Shoot(float y) {
        GameObject* go = BulletManager::Instance().Shoot("PrjTest_Bullet", glm::vec3(0.0f, y, 0.0f), 30.0f,
                                                         10.0f, false, 1);
        return go ? go->GetComponent<OnceBullet>() : nullptr;
    }

    PlayerController* player_ = nullptr;
    CameraFollow* camera_ = nullptr;
};

// How far the moving part has risen from where it sat when set up.
struct Rise {
    float knife = 0.0f;
    float nails = 0.0f;
    float nailArea = 0.0f;
};

// With a wait of 0.5 and a rise of 0.2 the knife rises from 0.5 to 0.7, stays up until 2.7 (a hold
// of 1 s each way), falls until 2.9, stays down until 3.9 and is half-way up again at 4.0. The
// nails hold for 0.5 each way, so they fall from 1.7 to 1.9 and rise again from 2.9 to 3.1. With
// zero timings they rise from 1 to 2, stay up until 4 and fall until 5, so the hold has become 1 s
// as well.
TEST_F(ObstacleTest, KnifeAndNailsRiseHoldAndComeBackForEver) {
    struct Sample {
        float at;  // seconds after SetData
        Rise rise;
    };
    struct Case {
        const char* name;
        const char* templateName;
        int id;
        const char* info;
        // Samples must be in ascending order of time, because the loop runs only the difference
        // from the one before.
        std::vector<Sample> samples;
    };
    // Half-way through a rise or a fall in time, the eased parts are this far along.
    const float half = EaseFunctions::Evaluate(ObstacleBase::kRiseEase, 0.5f);
    const float up = KnifeObs::kRiseHeight;
    const float nail = NailObs::kNailRise;
    const float area = NailObs::kColliderRise;
    // Knife: wait 0.5, rise 8 in 0.2, hold 1; then the same backwards (hold, fall, wait); then again.
    // Nails: wait 0.5, rise in 0.2, hold 0.5; then backwards. Zero timings on nails read as 1 s.
    const Case cases[] = {
        {"knife",
         "Obstacle_Knife",
         50,
         "50&0.5&0.2",
         {{0.4f, {0, 0, 0}},
          {0.6f, {up * half, 0, 0}},
          {1.0f, {up, 0, 0}},
          {2.6f, {up, 0, 0}},
          {2.8f, {up * half, 0, 0}},
          {3.0f, {0, 0, 0}},
          {3.8f, {0, 0, 0}},
          {4.0f, {up * half, 0, 0}}}},
        {"nails",
         "Obstacle_Nail",
         51,
         "51&0.5&0.2",
         {{0.4f, {0, 0, 0}},
          {0.6f, {0, nail * half, area * half}},
          {1.5f, {0, nail, area}},
          {1.8f, {0, nail * half, area * half}},
          {2.2f, {0, 0, 0}},
          {2.8f, {0, 0, 0}},
          {3.0f, {0, nail * half, area * half}}}},
        {"nails with zero timings",
         "Obstacle_Nail",
         51,
         "51&0&0",
         {{0.9f, {0, 0, 0}},
          {1.5f, {0, nail * half, area * half}},
          {2.5f, {0, nail, area}},
          {3.5f, {0, nail, area}},
          {4.5f, {0, nail * half, area * half}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemBase* item = nullptr;
        Transform* knife = nullptr;
        Transform* nails = nullptr;
        Transform* nailArea = nullptr;
        if (c.id == 50) {
            // The knife moves as a whole object, whereas a nail bed stays put and moves two
            // children, the visible nails and their hit area, by different heights.
            auto* k = Place<KnifeObs>(c.templateName, c.id, 20.0f, c.info);
            knife = k->transform();
            item = k;
        } else {
            auto* n = Place<NailObs>(c.templateName, c.id, 20.0f, c.info);
            ASSERT_NE(n->moveTrans, nullptr);
            ASSERT_NE(n->moveCollider, nullptr);
            nails = n->moveTrans;
            nailArea = n->moveCollider;
            item = n;
        }
        // A part the current case lacks reads as 0 both at rest and later, so its expected rise of
        // 0 holds and the same three checks serve knife and nails.
        auto y = [](Transform* t) { return t ? t->localPosition().y : 0.0f; };
        // Taken after SetData and before any time has run, so it is the lowered position from
        // which the rises are measured.
        const Rise rest{y(knife), y(nails), y(nailArea)};
        float now = 0.0f;
        for (const Sample& s : c.samples) {
            SCOPED_TRACE(testing::Message() << "at " << s.at);
            Run(s.at - now);
            now = s.at;
            EXPECT_NEAR(y(knife) - rest.knife, s.rise.knife, 0.05f);
            EXPECT_NEAR(y(nails) - rest.nails, s.rise.nails, 0.05f);
            EXPECT_NEAR(y(nailArea) - rest.nailArea, s.rise.nailArea, 0.05f);
        }
        Remove(item);
    }
}

TEST_F(ObstacleTest, APauseFreezesTheMovementUntilTheGameGoesOn) {
    struct Case {
        const char* name;
        const char* templateName;
        int id;
        bool pausedWhenLaidOut;
    };
    // Wait 0.5, rise in 0.2: 0.6 s in, each part is half-way through its rise.
    const float half = EaseFunctions::Evaluate(ObstacleBase::kRiseEase, 0.5f);
    for (const Case& c :
         {Case{"knife", "Obstacle_Knife", 50, false}, Case{"nails", "Obstacle_Nail", 51, false},
          Case{"knife laid out in a pause", "Obstacle_Knife", 50, true},
          Case{"nails laid out in a pause", "Obstacle_Nail", 51, true}}) {
        SCOPED_TRACE(c.name);
        // The pause has to begin before Place, so that SetData itself happens while the game is
        // paused.
        if (c.pausedWhenLaidOut) data_->IsPause(true);
        const std::string info = std::to_string(c.id) + "&0.5&0.2";
        ItemBase* item = nullptr;
        Transform* part = nullptr;
        float full = 0.0f;
        if (c.id == 50) {
            auto* k = Place<KnifeObs>(c.templateName, c.id, 20.0f, info);
            item = k;
            part = k->transform();
            full = KnifeObs::kRiseHeight;
        } else {
            auto* n = Place<NailObs>(c.templateName, c.id, 20.0f, info);
            item = n;
            part = n->moveTrans;
            full = NailObs::kNailRise;
        }
        const float rest = part->localPosition().y;
        // The second spent paused must not use up the wait: once the game goes on, the part still
        // needs the full 0.6 s to get half-way.
        if (c.pausedWhenLaidOut) {
            Run(1.0f);
            EXPECT_NEAR(part->localPosition().y, rest, 1e-4f);
            data_->IsPause(false);
        }
        Run(0.6f);
        EXPECT_NEAR(part->localPosition().y - rest, full * half, 0.05f);
        data_->IsPause(true);
        Run(1.0f);
        EXPECT_NEAR(part->localPosition().y - rest, full * half, 0.05f);
        data_->IsPause(false);
        // Only unpaused time counts, so this is 0.8 s into the cycle: past the end of the rise at
        // 0.7 and still within the hold.
        Run(0.2f);
        EXPECT_NEAR(part->localPosition().y - rest, full, 0.05f);
        Remove(item);
    }
}

// Place has already called SetData once, so the direct calls below are the second for each
// obstacle. A listener added per call would give four more instead of two, and one left behind
// after despawning would show in the last count.
TEST_F(ObstacleTest, ListensToPauseChangesOnceAndStopsWhenDespawned) {
    const int before = data_->IsPauseChangeEvent.Count();
    auto* knife = Place<KnifeObs>("Obstacle_Knife", 50, 20.0f);
    auto* nails = Place<NailObs>("Obstacle_Nail", 51, 30.0f);
    knife->SetData(50);
    nails->SetData(51);
    EXPECT_EQ(data_->IsPauseChangeEvent.Count(), before + 2);
    Remove(knife);
    Remove(nails);
    EXPECT_EQ(data_->IsPauseChangeEvent.Count(), before);
}

TEST_F(ObstacleTest, ANailBedReusedFromThePoolStartsSunk) {
    auto* nails = Place<NailObs>("Obstacle_Nail", 51, 20.0f, "51&0.1&0.4");
    const float rest = nails->moveTrans->localPosition().y;
    const float areaRest = nails->moveCollider->localPosition().y;
    Run(0.3f);  // half-way up
    // The rise runs from 0.1 to 0.5 s, so 0.3 is its middle. Without this check the test could
    // pass on a bed that never left its rest height.
    ASSERT_GT(nails->moveTrans->localPosition().y, rest + 1.0f);
    Remove(nails);
    auto* again = Place<NailObs>("Obstacle_Nail", 51, 20.0f, "51&0.1&0.4");
    ASSERT_EQ(again, nails);
    EXPECT_FLOAT_EQ(again->moveTrans->localPosition().y, rest);
    EXPECT_FLOAT_EQ(again->moveCollider->localPosition().y, areaRest);
    // A bed that took its rest height from wherever the last placement left it would start too
    // high and end above kNailRise, so both the start and the top are compared with the first
    // placement.
    Run(0.55f);  // at the top: the same height as the first time
    EXPECT_NEAR(again->moveTrans->localPosition().y - rest, NailObs::kNailRise, 0.05f);
}

// A placement may set an obstacle's id and timings (other info) and wear it down (hits); whatever it did,
// the next placement of the same pooled instance starts from the template.
TEST_F(ObstacleTest, AReusedObstacleStartsFromItsTemplateWhateverTheLastPlacementSet) {
    using State = std::vector<float>;
    // Knife and nails share no cast here: the generic lambda only needs the three members by name,
    // and id is turned into a float so that one vector comparison covers the whole state.
    auto timing = [](auto* o) { return State{static_cast<float>(o->id), o->moveDelayTime, o->moveUseTime}; };
    struct Case {
        const char* templateName;
        int id;
        const char* otherInfo;
        // May be null, as it is for knife and nails, whose placement changes nothing but the
        // timings.
        std::function<void(ItemBase*)> wear;
        std::function<State(ItemBase*)> state;
    };
    const Case cases[] = {
        {"Obstacle_Knife", 50, "50&1.5&0.4", nullptr,
         [&](ItemBase* item) { return timing(item->gameObject()->GetComponent<KnifeObs>()); }},
        {"Obstacle_Nail", 51, "51&0.3&0.2", nullptr,
         [&](ItemBase* item) { return timing(item->gameObject()->GetComponent<NailObs>()); }},
        {"Obstacle_OilDrum", 52, "52&1&1",
         [](ItemBase* item) {
             // Two hits stay below the four that set the drum off, so it is worn but still spawned
             // when the loop removes it.
             auto* drum = item->gameObject()->GetComponent<OilDrumObs>();
             drum->BeAttack(10.0f, 1);
             drum->BeAttack(10.0f, 1);
         },
         [](ItemBase* item) {
             auto* drum = item->gameObject()->GetComponent<OilDrumObs>();
             return State{drum->beAttackDamage, static_cast<float>(drum->beAttackCount), drum->effectRadius,
                          drum->isActive ? 1.0f : 0.0f};
         }},
    };
    Pool* pool = PoolManager::Get("ItemPool");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        ItemBase* fresh = Place<ItemBase>(c.templateName, c.id, 20.0f);
        ASSERT_NE(fresh, nullptr);
        // The reference is read from a placement without other info, so it holds the template's
        // values and the test needs no copy of them.
        const State expected = c.state(fresh);
        Remove(fresh);
        const int built = pool->BuiltCount(c.templateName);

        ItemBase* placed = Place<ItemBase>(c.templateName, c.id, 25.0f, c.otherInfo);
        ASSERT_EQ(placed, fresh);  // the same instance, back from the pool
        if (c.wear) c.wear(placed);
        Remove(placed);
        ItemBase* again = Place<ItemBase>(c.templateName, c.id, 30.0f);
        ASSERT_EQ(again, fresh);
        EXPECT_EQ(c.state(again), expected);
        // An unchanged build count shows that the later placements were served from the pool and
        // not by a newly built object, which would have had template values anyway.
        EXPECT_EQ(pool->BuiltCount(c.templateName), built);
        Remove(again);
    }
}

TEST_F(ObstacleTest, KnifeAndNailsThrowTheHeroBackShieldOrNot) {
    struct Case {
        const char* name;
        const char* templateName;
        int id;
        const char* info;
        float x;  // of the obstacle, beside the hero at 0
        bool faceRight;
        bool shield;
        float hp;
        float heroX;
    };
    // The shield saves the health but not the ground: shielded cases keep 100 and still end 5
    // units away, on the side opposite the obstacle. The last case waits 5 s before rising, so
    // after 0.8 s the nails are still down and neither health nor position changes.
    const Case cases[] = {
        {"knife, facing right", "Obstacle_Knife", 50, "", 0.8f, true, false, 85.0f, -5.0f},
        {"knife, facing right, shielded", "Obstacle_Knife", 50, "", 0.8f, true, true, 100.0f, -5.0f},
        {"knife, facing left, shielded", "Obstacle_Knife", 50, "", -0.8f, false, true, 100.0f, 5.0f},
        {"nails risen, facing right", "Obstacle_Nail", 51, "51&0.1&0.1", 1.0f, true, false, 90.0f, -5.0f},
        {"nails risen, facing left, shielded", "Obstacle_Nail", 51, "51&0.1&0.1", -1.0f, false, true, 100.0f,
         5.0f},
        {"nails still sunk", "Obstacle_Nail", 51, "51&5&0.1", 1.0f, true, false, 100.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have left the hero 5 units off, hurt or shielded, so everything
        // the checks depend on is set again before the obstacle is placed.
        hero_->transform()->SetPosition(glm::vec3(0.0f));
        data_->curHp(100.0f);
        data_->IsProtectShield(c.shield);
        Face(c.faceRight);
        // The two branches have different pointer types, so one is cast to the common base and the
        // other converts to it.
        ItemBase* item = c.id == 50
                             ? static_cast<ItemBase*>(Place<KnifeObs>(c.templateName, c.id, c.x, c.info))
                             : Place<NailObs>(c.templateName, c.id, c.x, c.info);
        Run(0.8f);
        EXPECT_FLOAT_EQ(data_->curHp(), c.hp);
        EXPECT_NEAR(HeroX(), c.heroX, 1e-3f);
        Remove(item);
        Run(0.02f);
    }
    data_->IsProtectShield(false);
}

TEST_F(ObstacleTest, WalkingIntoTheBladeDoesNotEatThePush) {
    data_->walkSpeed = 6.5f;
    player_->SetRightButtonPressState(true);
    Place<KnifeObs>("Obstacle_Knife", 50, 0.8f);
    // The first step walks 0.13 and touches the blade; the push runs from there for 0.3 s.
    const float step = data_->walkSpeed * 0.02f;
    Run(0.3f);
    // The right button stays pressed throughout. With a step of 6.5 * 0.02 = 0.13 and a push of 5,
    // the hero should be at -4.87; if walking went on during the push, the 15 steps in 0.3 s would
    // bring it up to 1.95 units short.
    EXPECT_NEAR(HeroX(), step - ObstacleBase::kPushBackDistance, 0.02f);
    const float pushed = HeroX();
    Run(0.2f);  // then the hero walks on at its pace (give or take the step of the frame the push ended in)
    // Ten steps of 0.13 make 1.3 units, which ends near -3.6, still far from the blade at 0.8, so
    // no second push disturbs the measurement.
    EXPECT_NEAR(HeroX() - pushed, 10 * step, step + 0.01f);
    player_->SetRightButtonPressState(false);
}

TEST_F(ObstacleTest, OnlyTheKnifeThrowsBackTheEnemiesItTouches) {
    for (bool knife : {true, false}) {
        SCOPED_TRACE(knife ? "knife" : "nails");
        ZombieObs* enemy = Enemy(20.0f, 100.0f, true, 1.0f);
        enemy->moveDiretion = glm::vec3(-1.0f, 0.0f, 0.0f);
        // Both start on the enemy: the knife down, the nails already up.
        ItemBase* item = knife ? static_cast<ItemBase*>(Place<KnifeObs>("Obstacle_Knife", 50, 20.0f))
                               : Place<NailObs>("Obstacle_Nail", 51, 20.0f, "51&0.01&0.01");
        Run(0.5f);
        // Compares two truth values: the enemy must be more than a unit away after the knife and
        // must not be after the nails.
        EXPECT_EQ(std::fabs(enemy->transform()->position().x - 20.0f) > 1.0f, knife);
        Remove(item);
        GameObject::Destroy(enemy->gameObject());
        Run(0.02f);
    }
}

TEST_F(ObstacleTest, ABulletStopsAtTheObstacleInItsWayAndFliesPastOneOutOfReach) {
    struct Case {
        const char* name;
        const char* templateName;
        int id;
        const char* info;
        float settle;  // seconds before the shot
        float shotY;
        bool absorbed;
    };
    // "Knife up" waits 0 s and must be raised after 0.3, so the knife takes a zero wait literally,
    // unlike the nails, which read it as 1 s. "Nails up" finish rising at 0.6 and hold until 1.6,
    // so they are up from the shot at 0.7 to the end of its flight.
    const Case cases[] = {
        {"knife down", "Obstacle_Knife", 50, "50&2&0.1", 0.0f, 1.5f, true},
        {"knife up", "Obstacle_Knife", 50, "50&0&0.1", 0.3f, 1.5f, false},
        {"nails up", "Obstacle_Nail", 51, "51&0.5&0.1", 0.7f, 1.0f, true},
        {"nails sunk", "Obstacle_Nail", 51, "51&2&0.1", 0.0f, 1.0f, false},
        {"oil drum", "Obstacle_OilDrum", 52, "", 0.0f, 1.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemBase* item = nullptr;
        if (c.id == 50)
            item = Place<KnifeObs>(c.templateName, c.id, 3.0f, c.info);
        else if (c.id == 51)
            item = Place<NailObs>(c.templateName, c.id, 3.0f, c.info);
        else
            item = Place<OilDrumObs>(c.templateName, c.id, 3.0f, "", kDrumY);
        ZombieObs* behind = Enemy(6.0f, 100.0f, true, 1.0f);
        Run(c.settle);
        OnceBullet* b = Shoot(c.shotY);
        ASSERT_NE(b, nullptr);
        // Long enough for 9 units of flight, past both the obstacle at 3 and the enemy at 6. The
        // bullet is spent in either case, so only the enemy's health tells which of them stopped
        // it.
        Run(0.3f);
        EXPECT_FALSE(b->isActive);
        EXPECT_EQ(behind->hp == 100.0f, c.absorbed);
        if (auto* drum = dynamic_cast<OilDrumObs*>(item)) {
            EXPECT_TRUE(drum->isActive);
            EXPECT_EQ(drum->beAttackCount, 1);
        }
        Remove(item);
        GameObject::Destroy(behind->gameObject());
        Run(0.6f);
    }
}

// The second argument of BeAttack is what counts towards the four, so a single attack of 4 is
// enough, and 1 + 1 + 4 = 6 goes over without harm. The damage adds up per attack regardless of
// that number: 10 for the single beam tick, 30 for the last case.
TEST_F(ObstacleTest, AnOilDrumStandsThreeHitsAndBlowsUpOnTheFourth) {
    struct Case {
        const char* name;
        std::vector<int> hits;  // damageTims of each attack, 10 damage each
        bool exploded;
    };
    const Case cases[] = {
        {"three bullets", {1, 1, 1}, false},
        {"four bullets", {1, 1, 1, 1}, true},
        {"one beam tick", {4}, true},
        {"two bullets and a scattergun blast", {1, 1, 4}, true},
    };
    Pool* items = PoolManager::Get("ItemPool");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* drum = Place<OilDrumObs>("Obstacle_OilDrum", 52, 20.0f, "", kDrumY);
        // Counted anew for each case, so that effects still playing from an earlier blast are not
        // taken for this one's.
        const int effects = ParticlePool()->SpawnedCount();
        for (int tims : c.hits)
            EXPECT_TRUE(drum->BeAttack(10.0f, tims));
        EXPECT_FLOAT_EQ(drum->beAttackDamage, 10.0f * static_cast<float>(c.hits.size()));
        EXPECT_EQ(drum->isActive, !c.exploded);
        EXPECT_EQ(items->IsSpawned(drum->gameObject()), !c.exploded);
        EXPECT_EQ(ParticlePool()->SpawnedCount() > effects, c.exploded);
        EXPECT_EQ(camera_->isShaking(), c.exploded);
        // Once gone, a shot flies on.
        if (c.exploded) {
            EXPECT_FALSE(drum->BeAttack(10.0f, 1));
        } else {
            // A drum that blew up has already gone back to the pool by itself, so only one still
            // standing is removed here.
            Remove(drum);
        }
        Run(0.6f);
    }
}

TEST_F(ObstacleTest, TheBlastHurtsEveryAttackableEnemyWithinEightUnits) {
    struct Case {
        float x;  // the drum stands at 20; hit areas are 0.5 wide
        bool attackable;
        float hp;
    };
    // The blast reaches from 12 to 28. The enemy at 27.9 has a hit area from 27.65 to 28.15 and is
    // caught; the one at 29.5 starts at 29.25 and is not. Those hit lose 25 of their 100 health.
    const Case cases[] = {
        {23.0f, true, 75.0f},    // close by
        {14.0f, true, 75.0f},    // behind the drum
        {27.9f, true, 75.0f},    // its hit area reaches into the blast
        {22.0f, false, 100.0f},  // a boss that cannot be hurt yet
        {29.5f, true, 100.0f},   // too far
    };
    std::vector<ZombieObs*> enemies;
    for (const Case& c : cases)
        enemies.push_back(Enemy(c.x, 100.0f, c.attackable, 1.0f));
    auto* drum = Place<OilDrumObs>("Obstacle_OilDrum", 52, 20.0f, "", kDrumY);
    Run(0.02f);
    // No time is run between this attack and the checks, so the blast has to deal its damage
    // within the call.
    EXPECT_TRUE(drum->BeAttack(10.0f, 4));
    for (size_t i = 0; i < enemies.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "enemy at " << cases[i].x);
        EXPECT_FLOAT_EQ(enemies[i]->hp, cases[i].hp);
    }
}

}  // namespace
}  // namespace hl
