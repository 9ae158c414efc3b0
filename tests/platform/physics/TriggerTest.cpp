/*
 * Checks when overlapping colliders send trigger enter and exit calls, in what order and to whom.
 * The tests build a few named objects at chosen positions, step the engine in frames of 0.02 s,
 * and compare a shared text log with the expected list. Recorder components write that log as the
 * callbacks arrive, so one comparison covers missing, repeated and misordered events. The physics
 * world's touching pair count is read as well and must agree with the events. Some tests change
 * the scene from inside an enter callback, to pin down what is still delivered afterwards.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace hl {
namespace {

using TriggerEventLog = std::vector<std::string>;

// Writes "<own object>+<other collider's object>" on enter and "...-..." on exit.
class Recorder : public Component {
  public:
    // Borrowed, not owned. Make sets it right after adding the component; the callbacks write
    // through it unchecked, so it must be set before the first one.
    TriggerEventLog* log = nullptr;
    std::function<void(Collider*)> onEnter;
    void OnTriggerEnter(Collider* other) override {
        log->push_back(gameObject()->name + "+" + other->gameObject()->name);
        // Runs after the enter is logged, so events it causes by disabling or destroying things
        // land later in the log.
        if (onEnter) onEnter(other);
    }
    // Reads the other object's name, so the collider passed to an exit must still be readable when
    // its object is being destroyed: the DestroyHitboxNow case expects "Zone-Hitbox".
    void OnTriggerExit(Collider* other) override {
        log->push_back(gameObject()->name + "-" + other->gameObject()->name);
    }
};

// The position is in world space even with a parent: Hitbox made at x = -3 under Hero at x = -3
// sits on Hero, not at -6.
GameObject* Make(const std::string& name, glm::vec3 pos, TriggerEventLog& log, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(pos);
    go->AddComponent<Recorder>()->log = &log;
    return go;
}

BoxCollider* AddBox(GameObject* go, bool trigger, glm::vec3 size = glm::vec3(1.0f)) {
    auto* b = go->AddComponent<BoxCollider>();
    b->SetSize(size);
    b->SetIsTrigger(trigger);
    return b;
}

// Gravity is off so that a body moves by its velocity alone and a test can work out where it is
// after a number of frames.
Rigidbody* AddBody(GameObject* go, bool kinematic, glm::vec3 velocity) {
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetIsKinematic(kinematic);
    rb->SetUseGravity(false);
    rb->SetVelocity(velocity);
    return rb;
}

// Test cases print as their names in test logs.
template <typename Case>
requires requires(const Case& c) {
    // Limits the template to types with a name member, so GoogleTest's usual printing stays in
    // place for other types.
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

struct PassCase {
    const char* name;
    bool kinematic;
    bool colliderOnChild;  // the moving collider sits on a child of the body's object
    bool moverTrigger;
    bool zoneTrigger;
    // Enters fill the first half and exits the second, in equal numbers, because the test splits
    // the list at its middle.
    TriggerEventLog expected;
};

class TriggerPass : public ::testing::TestWithParam<PassCase> {};

// A body crosses a static zone: every side hears one enter and one exit, the body's object included.
TEST_P(TriggerPass, EnterAndExitOnceOnBothSides) {
    const PassCase& tc = GetParam();
    TriggerEventLog log;  // outlives the engine: tearing the scene down still sends exits
    Engine engine;
    GameObject* zone = Make("Zone", {0, 0, 0}, log);
    AddBox(zone, tc.zoneTrigger);
    GameObject* hero = Make("Hero", {-3, 0, 0}, log);
    // 5 units per second at 0.02 s a frame is 0.1 per frame. Unit boxes overlap while their
    // centres are less than 1 apart in x, so the enter falls near frame 20 and the exit near frame
    // 40, well away from the checks at frames 30 and 80.
    AddBody(hero, tc.kinematic, {5, 0, 0});
    GameObject* hitbox = tc.colliderOnChild ? Make("Hitbox", {-3, 0.2f, 0}, log, hero->transform()) : hero;
    AddBox(hitbox, tc.moverTrigger);

    engine.RunFrames(30, 0.02f);  // x = 0: well inside
    // With six expected entries this compares the first three. Full equality also fails if an
    // enter is repeated while the body stays inside.
    EXPECT_EQ(log, TriggerEventLog(tc.expected.begin(), tc.expected.begin() + static_cast<long>(tc.expected.size() / 2)));
    EXPECT_TRUE(
        engine.physics().IsTouching(zone->GetComponent<Collider>(), hitbox->GetComponent<Collider>()));
    engine.RunFrames(50, 0.02f);  // x = 5: well outside
    EXPECT_EQ(log, tc.expected);
    // -3 + 80 * 0.1 = 5: the overlap neither stopped nor slowed the body, not even the dynamic one
    // with a solid collider.
    EXPECT_NEAR(hero->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_EQ(engine.physics().touchingPairCount(), 0);
}

// The zone's side comes first, as its collider was created first. Zone is told of Hitbox, the
// object holding the collider, not of Hero; Hero has no collider here and hears because it holds
// the body.
const TriggerEventLog kChildCrossing = {"Zone+Hitbox", "Hitbox+Zone", "Hero+Zone",
                            "Zone-Hitbox", "Hitbox-Zone", "Hero-Zone"};
// Collider and body share one object here, so Hero is told once rather than once for each role.
const TriggerEventLog kBodyCrossing = {"Zone+Hero", "Hero+Zone", "Zone-Hero", "Hero-Zone"};

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerPass,
    ::testing::Values(PassCase{"KinematicChildTrigger", true, true, true, false, kChildCrossing},
                      PassCase{"DynamicSolidChildThroughTriggerZone", false, true, false, true,
                               kChildCrossing},
                      PassCase{"ColliderOnBodyObjectHearsOnce", true, false, true, true, kBodyCrossing}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuietCase {
    const char* name;
    // Places the objects already overlapping, so silence comes from the rule under test and not
    // from distance.
    std::function<void(TriggerEventLog&)> build;
};

class TriggerQuiet : public ::testing::TestWithParam<QuietCase> {};

TEST_P(TriggerQuiet, OverlapsWithoutEvents) {
    TriggerEventLog log;  // outlives the engine: tearing the scene down still sends exits
    Engine engine;
    GetParam().build(log);
    engine.RunFrames(5, 0.02f);
    // The streamed message is evaluated when the check fails, and then the log has an entry, so
    // front() is valid.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(engine.physics().touchingPairCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerQuiet,
    ::testing::Values(QuietCase{"TwoStaticTriggers",
                                [](TriggerEventLog& log) {
                                    // Neither object has a Rigidbody. The boxes overlap by 0.7,
                                    // but two static triggers form no pair.
                                    AddBox(Make("A", {0, 0, 0}, log), true);
                                    AddBox(Make("B", {0.3f, 0, 0}, log), true);
                                }},
                      QuietCase{"SameBody",
                                [](TriggerEventLog& log) {
                                    GameObject* hero = Make("Hero", {0, 0, 0}, log);
                                    AddBody(hero, true, {0, 0, 0});
                                    AddBox(hero, false);
                                    // Weapon has no Rigidbody of its own, so its trigger belongs
                                    // to Hero's body, like Hero's solid box, and colliders of one
                                    // body do not pair.
                                    AddBox(Make("Weapon", {0.2f, 0, 0}, log, hero->transform()), true);
                                }},
                      QuietCase{"NoTrigger",
                                [](TriggerEventLog& log) {
                                    // Overlap and a kinematic body are both present; what is
                                    // lacking is a trigger on either side.
                                    AddBox(Make("Wall", {0, 0, 0}, log), false);
                                    GameObject* hero = Make("Hero", {0.2f, 0, 0}, log);
                                    AddBody(hero, true, {0, 0, 0});
                                    AddBox(hero, false);
                                }},
                      QuietCase{"IgnoredLayers",
                                [](TriggerEventLog& log) {
                                    // A trigger zone and a kinematic body would normally make a
                                    // pair; ignoring layers 8 and 10 against each other is what
                                    // keeps this one quiet.
                                    Physics::IgnoreLayerCollision(8, 10);
                                    GameObject* zone = Make("Zone", {0, 0, 0}, log);
                                    zone->layer = 8;
                                    AddBox(zone, true);
                                    GameObject* hero = Make("Hero", {0.2f, 0, 0}, log);
                                    hero->layer = 10;
                                    AddBody(hero, true, {0, 0, 0});
                                    AddBox(hero, false);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// A static collider moved through its parent's transform must still be noticed. Hero has zero
// velocity, so the enter and the exit can come only from moving the gate.
TEST(Trigger, ChildColliderFollowsMovedParent) {
    TriggerEventLog log;  // outlives the engine: tearing the scene down still sends exits
    Engine engine;
    GameObject* gate = GameObject::Create("Gate");  // no body: its child is a static trigger
    GameObject* sensor = Make("Sensor", {0, 0, 0}, log, gate->transform());
    AddBox(sensor, true);
    GameObject* hero = Make("Hero", {10, 0, 0}, log);
    AddBody(hero, true, {0, 0, 0});
    AddBox(hero, false);
    engine.RunFrames(3, 0.02f);
    EXPECT_TRUE(log.empty());

    // Sensor has no offset from Gate, so it lands at (10, 0.3), where its box overlaps Hero's by
    // 0.7 in y. The query sphere of radius 0.05 lies inside both boxes, and Sensor, created first,
    // is expected first among the hits.
    gate->transform()->SetPosition({10, 0.3f, 0});
    // Queries see the move at once, before any step.
    EXPECT_EQ(Physics::OverlapSphere({10, 0.3f, 0}, 0.05f),
              std::vector<Collider*>({sensor->GetComponent<Collider>(), hero->GetComponent<Collider>()}));
    engine.Frame(0.02f);
    EXPECT_EQ(log, TriggerEventLog({"Sensor+Hero", "Hero+Sensor"}));
    gate->transform()->SetPosition({0, 0, 0});
    engine.Frame(0.02f);
    EXPECT_EQ(log, TriggerEventLog({"Sensor+Hero", "Hero+Sensor", "Sensor-Hero", "Hero-Sensor"}));
}

struct RemoveCase {
    const char* name;
    std::function<void(GameObject* zone, GameObject* hero, GameObject* hitbox)> act;
    TriggerEventLog exits;
};

class TriggerRemoval : public ::testing::TestWithParam<RemoveCase> {};

// Taking a touching collider out of the world sends its exits once, to whoever is still there to hear.
TEST_P(TriggerRemoval, SendsExitsOnce) {
    const RemoveCase& tc = GetParam();
    TriggerEventLog log;  // outlives the engine: tearing the scene down still sends exits
    Engine engine;
    GameObject* zone = Make("Zone", {0, 0, 0}, log);
    AddBox(zone, true);
    GameObject* hero = Make("Hero", {0, 0, 0}, log);
    AddBody(hero, true, {0, 0, 0});
    GameObject* hitbox = Make("Hitbox", {0, 0, 0}, log, hero->transform());
    AddBox(hitbox, false);
    engine.RunFrames(2, 0.02f);
    // An ASSERT, since the exits mean nothing unless these three enters came first. The log is
    // then cleared, so the case lists hold exits alone.
    ASSERT_EQ(log, TriggerEventLog({"Zone+Hitbox", "Hitbox+Zone", "Hero+Zone"}));
    log.clear();

    tc.act(zone, hero, hitbox);
    // Ten frames rather than one, so a second delivery of the same exit would show up too.
    engine.RunFrames(10, 0.02f);
    EXPECT_EQ(log, tc.exits);
    EXPECT_EQ(engine.physics().touchingPairCount(), 0);
}

// An object that is itself deactivated or destroyed is not told, while one that merely had a
// component disabled still is. DisableHitbox therefore expects three exits, DeactivateHitbox
// leaves out Hitbox's own, and DestroyHero leaves only Zone's, since Hitbox goes with its parent.
// DeactivateHero drops Hero's exit but keeps that of Hitbox, which was not switched off itself.
INSTANTIATE_TEST_SUITE_P(
    Physics, TriggerRemoval,
    ::testing::Values(
        RemoveCase{
            "DisableHitbox",
            [](GameObject*, GameObject*, GameObject* h) { h->GetComponent<Collider>()->SetEnabled(false); },
            {"Zone-Hitbox", "Hitbox-Zone", "Hero-Zone"}},
        RemoveCase{"DeactivateHitbox",
                   [](GameObject*, GameObject*, GameObject* h) { h->SetActive(false); },
                   {"Zone-Hitbox", "Hero-Zone"}},
        RemoveCase{"DeactivateHero",
                   [](GameObject*, GameObject* hero, GameObject*) { hero->SetActive(false); },
                   {"Zone-Hitbox", "Hitbox-Zone"}},
        RemoveCase{"DestroyHero",
                   [](GameObject*, GameObject* hero, GameObject*) { GameObject::Destroy(hero); },
                   {"Zone-Hitbox"}},
        RemoveCase{"DestroyHitboxNow",
                   [](GameObject*, GameObject*, GameObject* h) { GameObject::DestroyImmediate(h); },
                   {"Zone-Hitbox", "Hero-Zone"}},
        RemoveCase{"DisableBody",
                   [](GameObject*, GameObject* hero, GameObject*) {
                       // The hitbox collider stays enabled, but without the body both sides are
                       // static, and a static pair does not touch.
                       hero->GetComponent<Rigidbody>()->SetEnabled(false);
                   },
                   {"Zone-Hitbox", "Hitbox-Zone", "Hero-Zone"}},
        RemoveCase{"DisableZone",
                   [](GameObject* zone, GameObject*, GameObject*) {
                       zone->GetComponent<Collider>()->SetEnabled(false);
                   },
                   {"Zone-Hitbox", "Hitbox-Zone", "Hero-Zone"}},
        RemoveCase{"DestroyZone",
                   [](GameObject* zone, GameObject*, GameObject*) { GameObject::Destroy(zone); },
                   {"Hitbox-Zone", "Hero-Zone"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Trigger, ReenabledColliderEntersAgain) {
    TriggerEventLog log;  // outlives the engine: tearing the scene down still sends exits
    Engine engine;
    AddBox(Make("Zone", {0, 0, 0}, log), true);
    GameObject* hero = Make("Hero", {0, 0, 0}, log);
    AddBody(hero, true, {0, 0, 0});
    SphereCollider* s = hero->AddComponent<SphereCollider>();
    engine.Frame(0.02f);
    // No frame runs between the two calls, so the shapes overlap at every step. The pair still has
    // to end and begin anew: two exits, then two more enters.
    s->SetEnabled(false);
    s->SetEnabled(true);
    engine.RunFrames(3, 0.02f);
    EXPECT_EQ(log, TriggerEventLog({"Zone+Hero", "Hero+Zone", "Zone-Hero", "Hero-Zone", "Zone+Hero", "Hero+Zone"}));
}

// Callbacks that destroy and despawn other objects mid-delivery: pairs of the dead are skipped, a
// pair ended half-way owes its exit only to the side that heard the enter, and the order follows
// collider creation.
TEST(Trigger, CallbacksMayDestroyAndDespawn) {
    TriggerEventLog log;  // outlives the engine: tearing the scene down still sends exits
    Engine engine;
    GameObject* zone = Make("Zone", {0, 0, 0}, log);
    AddBox(zone, true, {4, 4, 1});
    GameObject* e[3];
    for (int i = 0; i < 3; ++i) {
        // x runs 0.5, 0, -0.5 while creation runs E1, E2, E3, so delivery sorted by rising x would
        // give a different log.
        e[i] = Make(fmt::format("E{}", i + 1), {0.5f * static_cast<float>(1 - i), 0, 0}, log);
        AddBody(e[i], true, {0, 0, 0});
        AddBox(e[i], false);
    }
    zone->GetComponent<Recorder>()->onEnter = [&](Collider* other) {
        // Comes while E3's enter is still to be delivered, so E3 appears nowhere in the log.
        if (other->gameObject() == e[0]) GameObject::DestroyImmediate(e[2]);
        // Zone has heard this enter but E2 has not: "E2+Zone" is skipped, and the exit goes to
        // Zone alone.
        if (other->gameObject() == e[1]) other->gameObject()->SetActive(false);
    };
    engine.RunFrames(5, 0.02f);
    EXPECT_EQ(log, TriggerEventLog({"Zone+E1", "E1+Zone", "Zone+E2", "Zone-E2"}));
    // Zone and E1 remain. The enemies overlap one another too, but their boxes are solid, so those
    // pairs do not count.
    EXPECT_EQ(engine.physics().touchingPairCount(), 1);
}

TEST(Trigger, DisablingEverythingFromEnterIsSafe) {
    TriggerEventLog log;  // outlives the engine: tearing the scene down still sends exits
    Engine engine;
    GameObject* zone = Make("Zone", {0, 0, 0}, log);
    AddBox(zone, true, {4, 4, 1});
    std::vector<GameObject*> enemies;
    for (int i = 0; i < 4; ++i) {
        GameObject* go = Make(fmt::format("E{}", i), {0.1f * static_cast<float>(i), 0, 0}, log);
        AddBody(go, true, {0, 0, 0});
        AddBox(go, false);
        enemies.push_back(go);
    }
    // The first enemy to hear the zone turns the zone off and despawns every other enemy.
    enemies[0]->GetComponent<Recorder>()->onEnter = [&](Collider*) {
        // E0 is the second side of the first pair, so both sides have heard an enter and both get
        // an exit. The pairs of E1 to E3 are dropped before either side hears of them, so they owe
        // nothing.
        zone->GetComponent<Collider>()->SetEnabled(false);
        // Starts at 1: E0 stays active and so can hear its own exit.
        for (size_t i = 1; i < enemies.size(); ++i)
            enemies[i]->SetActive(false);
    };
    engine.RunFrames(3, 0.02f);
    // Zone still hears "Zone-E0" because its collider was disabled, not the object.
    EXPECT_EQ(log, TriggerEventLog({"Zone+E0", "E0+Zone", "Zone-E0", "E0-Zone"}));
    EXPECT_EQ(engine.physics().touchingPairCount(), 0);
}

}  // namespace
}  // namespace hl
