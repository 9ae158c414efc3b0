/*
 * Checks ray casts and sphere overlaps against small scenes whose results can be worked out by
 * hand. The ray and sphere suites share one row of boxes and vary the mask, the trigger rule and
 * the reach; a third suite places a single shape through its parent's transform. Several queries
 * run without any frame before them, so they must see the current state of the objects by
 * themselves.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hl {
namespace {

constexpr int kEnemy = 8;

// Names make a failed comparison readable, and keeping the order lets the tests check the order of
// the results too. The entries must not be null.
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (Collider* c : cs)
        out.push_back(c->gameObject()->name);
    return out;
}

std::vector<std::string> Names(const std::vector<RaycastHit>& hs) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hs)
        out.push_back(h.collider->gameObject()->name);
    return out;
}

// Along the x axis: Wall (Default) at 2, Enemy (layer 8, on a body) at 4, Ward (trigger, layer 8) at 6,
// Pool (Water) at 8 on an inactive object, Ghost (Default) at 3 with its collider disabled.
class PhysicsQuery : public ::testing::Test {
  protected:
    // Runs before each case, on a fresh Engine member that already exists by then. Pool and Ghost
    // should never be found: one is inactive, the other has its collider switched off.
    void SetUp() override {
        Add("Wall", 2, 0, false);
        Add("Enemy", 4, kEnemy, false)->AddComponent<Rigidbody>()->SetIsKinematic(true);
        Add("Ward", 6, kEnemy, true);
        Add("Pool", 8, LayerMask::NameToLayer("Water"), false)->SetActive(false);
        Add("Ghost", 3, 0, false)->GetComponent<Collider>()->SetEnabled(false);
    }
    // The box keeps its default size of 1, so an object at x covers x - 0.5 to x + 0.5. Returning
    // the object lets SetUp add a body or switch things off afterwards.
    GameObject* Add(const char* name, float x, int layer, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<BoxCollider>()->SetIsTrigger(trigger);
        return go;
    }
    Engine engine;
};

// One ray along x from the origin's x. The distance is measured to the near face and is not read
// when no hit is expected; the names in the list are in order along the ray.
struct RayCase {
    const char* name;
    uint32_t mask;
    QueryTriggers triggers;
    float maxDistance;
    const char* nearest;  // nullptr: no hit
    float distance;
    std::vector<std::string> all;
};

class PhysicsRay : public PhysicsQuery, public ::testing::WithParamInterface<RayCase> {};

TEST_P(PhysicsRay, NearestHitHonoursMaskAndTriggers) {
    const RayCase& tc = GetParam();
    RaycastHit hit;
    // The direction has length 3 on purpose: distances must come out in world units, 1.5 to the
    // Wall and not 0.5. The ray runs at z = 5 while the boxes sit at z = 0, so a hit also shows
    // that depth is ignored.
    const bool found = Physics::Raycast({0, 0, 5}, {3, 0, 0}, tc.maxDistance, hit, tc.mask, tc.triggers);
    ASSERT_EQ(found, tc.nearest != nullptr);
    if (found) {
        EXPECT_EQ(hit.collider->gameObject()->name, tc.nearest);
        EXPECT_NEAR(hit.distance, tc.distance, 1e-3f);
        EXPECT_NEAR(hit.point.x, tc.distance, 1e-3f);
        // The hit point takes its z from the ray, not from the collider.
        EXPECT_FLOAT_EQ(hit.point.z, 5.0f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
        // Covers both a collider without a body of its own, Wall, and one with a body, Enemy.
        EXPECT_EQ(hit.rigidbody, hit.collider->attachedRigidbody());
    }
    std::vector<RaycastHit> hits;
    Physics::RaycastAll({0, 0, 5}, {1, 0, 0}, tc.maxDistance, hits, tc.mask, tc.triggers);
    EXPECT_EQ(Names(hits), tc.all);
}

const uint32_t kEnemyMask = 1u << kEnemy;

// The near faces are at 2 - 0.5 = 1.5 for Wall and 4 - 0.5 = 3.5 for Enemy. A reach of 1.4 stops
// 0.1 short of Wall. The Water mask matches Pool's layer, so that case fails to hit purely because
// the object is inactive.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsRay,
    ::testing::Values(RayCase{"All",
                              LayerMask::kAll,
                              QueryTriggers::Collide,
                              Physics::kInfinity,
                              "Wall",
                              1.5f,
                              {"Wall", "Enemy", "Ward"}},
                      RayCase{"EnemyLayer",
                              kEnemyMask,
                              QueryTriggers::Collide,
                              Physics::kInfinity,
                              "Enemy",
                              3.5f,
                              {"Enemy", "Ward"}},
                      RayCase{"EnemyLayerNoTriggers",
                              kEnemyMask,
                              QueryTriggers::Ignore,
                              Physics::kInfinity,
                              "Enemy",
                              3.5f,
                              {"Enemy"}},
                      RayCase{"TooShort", LayerMask::kAll, QueryTriggers::Collide, 1.4f, nullptr, 0.0f, {}},
                      RayCase{"InactiveWater",
                              LayerMask::GetMask({"Water"}),
                              QueryTriggers::Collide,
                              Physics::kInfinity,
                              nullptr,
                              0.0f,
                              {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct SphereCase {
    const char* name;
    glm::vec3 center;
    float radius;
    uint32_t mask;
    QueryTriggers triggers;
    std::vector<std::string> expected;
};

class PhysicsSphere : public PhysicsQuery, public ::testing::WithParamInterface<SphereCase> {};

TEST_P(PhysicsSphere, OverlapHonoursMaskAndTriggers) {
    const SphereCase& tc = GetParam();
    std::vector<Collider*> out{nullptr};  // cleared by the query
    Physics::OverlapSphere(tc.center, tc.radius, tc.mask, out, tc.triggers);
    EXPECT_EQ(Names(out), tc.expected);
}

// Radius 2 around x = 4 covers 2 to 6 and so reaches Wall, Enemy and Ward; Ghost at 3 is inside
// too but disabled. Gap covers 4.7 to 5.3, between Enemy's edge at 4.5 and Ward's at 5.5.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsSphere,
    ::testing::Values(
        SphereCase{"Small", {4, 0, 0}, 0.2f, LayerMask::kAll, QueryTriggers::Collide, {"Enemy"}},
        SphereCase{
            "Wide", {4, 0, 0}, 2.0f, LayerMask::kAll, QueryTriggers::Collide, {"Wall", "Enemy", "Ward"}},
        SphereCase{
            "WideNoTriggers", {4, 0, 0}, 2.0f, LayerMask::kAll, QueryTriggers::Ignore, {"Wall", "Enemy"}},
        SphereCase{"WideDefaultOnly",
                   {4, 0, 0},
                   2.0f,
                   LayerMask::GetMask({"Default"}),
                   QueryTriggers::Collide,
                   {"Wall"}},
        SphereCase{"NoMask", {4, 0, 0}, 2.0f, LayerMask::kNone, QueryTriggers::Collide, {}},
        SphereCase{"Gap", {5, 0, 0}, 0.3f, LayerMask::kAll, QueryTriggers::Collide, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
    const char* name;
    glm::vec3 parentScale;
    glm::vec3 parentEuler;
    bool sphere;
    glm::vec3 center;     // the collider's centre field
    glm::vec3 hitPoint;   // inside the placed shape
    glm::vec3 missPoint;  // just outside it
};

class PhysicsShape : public ::testing::TestWithParam<ShapeCase> {};

// Shapes follow the transform: scale (x, y), turns about z, a flipped parent, the centre offset.
TEST_P(PhysicsShape, PlacedFromTheTransform) {
    const ShapeCase& tc = GetParam();
    Engine engine;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale(tc.parentScale);
    parent->transform()->SetLocalEulerAngles(tc.parentEuler);
    GameObject* child = GameObject::Create("Shape", parent->transform());
    // The casts give both branches one type, which the conditional operator needs.
    Collider* c = tc.sphere ? static_cast<Collider*>(child->AddComponent<SphereCollider>())
                            : static_cast<Collider*>(child->AddComponent<BoxCollider>());
    c->SetCenter(tc.center);
    // A radius of 0 turns the overlap into a point test. The shape is the one collider in this
    // engine, so the count says whether the point is inside.
    EXPECT_EQ(Physics::OverlapSphere(tc.hitPoint, 0.0f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere(tc.missPoint, 0.0f).size(), 0u);
}

// ScaledBox is 3 wide, so 1.4 is inside 1.5, while y = 0.6 is past 0.5. ScaledSphere takes the
// larger scale: 0.5 * 2 = 1, which holds 0.9 even along the unscaled x. TurnedBox has a corner at
// about 0.707 on the x axis, but its face towards (0.5, 0.5) is just 0.5 away. FlippedOffset turns
// half way about y, which carries the centre from 2 to -2.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsShape,
    ::testing::Values(
        ShapeCase{"ScaledBox", {3, 1, 1}, {0, 0, 0}, false, {0, 0, 0}, {1.4f, 0, 0}, {1.4f, 0.6f, 0}},
        ShapeCase{"ScaledSphere", {1, 2, 1}, {0, 0, 0}, true, {0, 0, 0}, {0.9f, 0, 0}, {1.1f, 0, 0}},
        ShapeCase{"TurnedBox", {1, 1, 1}, {0, 0, 45}, false, {0, 0, 0}, {0.68f, 0, 0}, {0.5f, 0.5f, 0}},
        ShapeCase{"FlippedOffset", {1, 1, 1}, {0, 180, 0}, false, {2, 0, 0}, {-2, 0, 0}, {2, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// No frame runs between a change and the next query, so a query that used positions from the last
// step would fail here.
TEST(PhysicsQueryMoves, QueriesSeeMovedAndResizedCollidersAtOnce) {
    Engine engine;
    GameObject* go = GameObject::Create("Box");
    auto* box = go->AddComponent<BoxCollider>();
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 1u);
    go->transform()->SetPosition({20, 0, 0});
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.1f).size(), 0u);
    EXPECT_EQ(Physics::OverlapSphere({20, 0, 0}, 0.1f).size(), 1u);
    // At x = 20 a width of 10 covers 15 to 25, so the point at 24 is now inside.
    box->SetSize({10, 1, 1});
    EXPECT_EQ(Physics::OverlapSphere({24, 0, 0}, 0.1f).size(), 1u);
}

}  // namespace
}  // namespace hl
