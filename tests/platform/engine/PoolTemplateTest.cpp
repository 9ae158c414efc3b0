/*
 * Builds object trees from JSON templates and recycles them through pools. The fixture registers
 * the Marker component under its type name and loads one template text; Templates::Instantiate and
 * Pool::Spawn then make objects from it. Marker records the fields it was given and counts its
 * callbacks, which is how the tests see the order of loading and waking and tell a reused instance
 * from a new one. Bad content is followed through the captured log and a running problem count.
 */
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

struct Marker : Component {
    float speed = 1.0f;
    std::string label = "none";
    glm::vec3 offset{0.0f};
    GameObject* target = nullptr;
    int spawned = 0, despawned = 0, awakes = 0;
    // Copy of speed taken in Awake. It shows 4.5 if the fields were loaded first and the default
    // 1.0 if Awake came too early.
    float speedAtAwake = 0.0f;
    void Load(const Fields& f) override {
        f.Get("speed", speed);
        f.Get("label", label);
        f.Get("offset", offset);
        // The template gives a path such as "Body/Gun", which is looked up in the new tree, so the
        // children must exist by the time this runs.
        target = f.GetObject("target");
    }
    void Awake() override {
        ++awakes;
        speedAtAwake = speed;
    }
    void OnSpawned(Pool*) override { ++spawned; }
    void OnDespawned(Pool*) override { ++despawned; }
};

// Runner covers nesting, an inactive child and a child taken from another template with its own
// name and position. Hat starts with its component disabled. Broken holds two separate mistakes,
// an unknown type and a text where a number belongs.
const char* kPoolTemplateTemplates = R"({
  "Runner": {
    "name": "Runner", "tag": "Item", "layer": 3, "position": [1, 2, 0],
    "components": [ { "type": "Marker", "speed": 4.5, "label": "lead", "target": "Body/Gun" } ],
    "children": [
      { "name": "Body", "scale": 2, "children": [ { "name": "Gun", "position": [0.5, 0, 0] } ] },
      { "name": "Hidden", "active": false, "components": [ { "type": "Marker" } ] },
      { "template": "Hat", "name": "MyHat", "position": [0, 3, 0] }
    ]
  },
  "Hat": { "name": "Hat", "components": [ { "type": "Marker", "label": "hat", "enabled": false } ] },
  "Broken": { "name": "Broken", "components": [ { "type": "NoSuchThing" }, { "type": "Marker", "speed": "fast" } ] }
})";

class PoolTemplateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Registration has to come before any Instantiate, because the templates name their
        // components by this string.
        ComponentRegistry::Register<Marker>("Marker");
        Templates::Clear();
        ASSERT_TRUE(Templates::AddFromText("Templates/Test.json", kPoolTemplateTemplates));
    }
    void TearDown() override { Templates::Clear(); }
    Engine engine;
};

TEST_F(PoolTemplateTest, BuildsTreeWithFieldsBeforeAwake) {
    GameObject* go = Templates::Instantiate("Runner");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->tag, "Item");
    EXPECT_EQ(go->layer, 3);
    auto* m = go->GetComponent<Marker>();
    EXPECT_FLOAT_EQ(m->speedAtAwake, 4.5f);
    EXPECT_EQ(m->label, "lead");
    EXPECT_EQ(m->target, go->Find("Body/Gun"));
    EXPECT_FLOAT_EQ(go->Find("Body/Gun")->transform()->position().x, 2.0f);  // 1 + 0.5 * 2
    GameObject* hidden = go->Find("Hidden");
    EXPECT_FALSE(hidden->activeSelf());
    // An object built inactive has not been woken, though its component is already there.
    EXPECT_EQ(hidden->GetComponent<Marker>()->awakes, 0);
    GameObject* hat = go->Find("MyHat");
    ASSERT_NE(hat, nullptr);
    // The label comes from the Hat template, while the name MyHat was replaced by the entry that
    // uses it.
    EXPECT_EQ(hat->GetComponent<Marker>()->label, "hat");
    EXPECT_FALSE(hat->GetComponent<Marker>()->enabled());
}

TEST_F(PoolTemplateTest, BadContentIsLoggedNotFatal) {
    Log::Capture log;
    // The count is static and keeps running, so the test compares differences and not absolute
    // values.
    const int problems = Templates::ProblemCount();
    GameObject* go = Templates::Instantiate("Broken");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(
        log.Contains(Log::Level::Error, "Templates/Test.json: Broken: unknown component type 'NoSuchThing'"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "field 'speed': expected a number"));
    EXPECT_FLOAT_EQ(go->GetComponent<Marker>()->speed, 1.0f);  // default kept
    // The unknown type and the bad field value both count for the content check.
    EXPECT_EQ(Templates::ProblemCount() - problems, 2);
    // A sound template counts nothing.
    const int afterBroken = Templates::ProblemCount();
    ASSERT_NE(Templates::Instantiate("Runner"), nullptr);
    EXPECT_EQ(Templates::ProblemCount(), afterBroken);
    EXPECT_EQ(Templates::Instantiate("Missing"), nullptr);
    EXPECT_FALSE(Templates::AddFromText("Templates/Bad.json", "{ \"A\": [1, 2"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Templates/Bad.json: broken JSON"));
    // The two are the request for an unknown template and the text that is not valid JSON.
    EXPECT_EQ(Templates::ProblemCount() - afterBroken, 2);
}

TEST_F(PoolTemplateTest, PoolReusesAndReachesSteadyState) {
    Pool* pool = PoolManager::Get("ItemPool");
    EXPECT_EQ(PoolManager::Find("ItemPool"), pool);
    GameObject* holder = GameObject::Create("holder");
    std::vector<GameObject*> live;
    // Five rounds of three make 15 spawns, but just the first round has to build; the later ones
    // take back what was despawned, so the built count stays at 3.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 3; ++i)
            live.push_back(
                pool->Spawn("Runner", {float(i), 0, 0}, glm::quat(1, 0, 0, 0), holder->transform()));
        engine.Frame(0.02f);
        for (GameObject* go : live)
            pool->Despawn(go);
        live.clear();
    }
    EXPECT_EQ(pool->BuiltCount(), 3);
    EXPECT_EQ(pool->BuiltCount("Runner"), 3);
    EXPECT_EQ(pool->SpawnedCount(), 0);

    GameObject* go = pool->Spawn("Runner", {7, 1, 0}, glm::quat(1, 0, 0, 0), holder->transform());
    EXPECT_EQ(go->transform()->parent(), holder->transform());
    EXPECT_FLOAT_EQ(go->transform()->position().x, 7.0f);
    auto* m = go->GetComponent<Marker>();
    // Awake belongs to building and OnSpawned to each use, so a recycled instance has woken once
    // however often it was spawned. State that must be fresh per use can't be set up in Awake.
    EXPECT_EQ(m->awakes, 1);
    EXPECT_GE(m->spawned, 1);
    pool->Despawn(go);
    EXPECT_FALSE(go->activeSelf());
    // A despawned object is parked under the pool, no longer under the holder it was spawned into.
    EXPECT_EQ(go->transform()->parent(), pool->transform());
    Log::Capture log;
    // A second despawn of the same object is reported as a warning.
    pool->Despawn(go);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "already despawned"));
    EXPECT_EQ(pool->Spawn("Missing"), nullptr);
}

TEST_F(PoolTemplateTest, DestroyedInstancesLeaveThePool) {
    Pool* pool = PoolManager::Get("ItemPool");
    GameObject* a = pool->Spawn("Hat");
    pool->Despawn(a);
    GameObject::Destroy(a);
    engine.Frame(0.02f);
    GameObject* b = pool->Spawn("Hat");  // must not hand out the destroyed one
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->activeInHierarchy());
    // The built count is a total and doesn't drop when an instance is destroyed: a and b make 2,
    // though one is left.
    EXPECT_EQ(pool->BuiltCount("Hat"), 2);
}

}  // namespace
}  // namespace hl
