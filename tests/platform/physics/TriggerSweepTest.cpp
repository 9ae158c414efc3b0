#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PairIndex.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace hl {
namespace {

// Box2D gives every box a skin of 0.01 and counts shapes as touching when their distance is below
// the skins; the trigger pass must agree, corners (which are round) included.
struct BorderCase {
    const char* name;
    bool moverIsCircle;
    float zoneAngle;  // degrees about z; a turned zone goes to Box2D's own test
    glm::vec2 offset;  // mover centre from the zone centre
    bool touching;
};

class TriggerBorder : public ::testing::TestWithParam<BorderCase> {};

TEST_P(TriggerBorder, AgreesWithTheSkins) {
    const BorderCase& k = GetParam();
    Engine engine;
    GameObject* zone = GameObject::Create("zone");
    zone->transform()->SetEulerAngles({0.0f, 0.0f, k.zoneAngle});
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    zoneBox->SetSize(glm::vec3(1.0f));
    zoneBox->SetIsTrigger(true);

    GameObject* mover = GameObject::Create("mover");
    mover->transform()->SetPosition({k.offset, 0.0f});
    auto* rb = mover->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetUseGravity(false);
    Collider* shape;
    if (k.moverIsCircle) {
        auto* s = mover->AddComponent<SphereCollider>();
        s->SetRadius(0.5f);
        shape = s;
    } else {
        auto* b = mover->AddComponent<BoxCollider>();
        b->SetSize(glm::vec3(1.0f));
        shape = b;
    }
    engine.physics().Step(0.02f);
    EXPECT_EQ(engine.physics().IsTouching(zoneBox, shape), k.touching);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerBorder,
    ::testing::Values(
        BorderCase{"BoxesOverlapping", false, 0.0f, {0.7f, 0.2f}, true},
        BorderCase{"BoxesWithinTheSkins", false, 0.0f, {1.019f, 0.0f}, true},
        BorderCase{"BoxesBeyondTheSkins", false, 0.0f, {1.021f, 0.0f}, false},
        BorderCase{"BoxesCornerWithinTheSkins", false, 0.0f, {1.012f, 1.012f}, true},
        // The boxes around the skins overlap, the round corners do not.
        BorderCase{"BoxesCornerBeyondTheRoundSkins", false, 0.0f, {1.016f, 1.016f}, false},
        BorderCase{"CircleWithinTheBoxSkin", true, 0.0f, {1.009f, 0.0f}, true},
        BorderCase{"CircleBeyondTheBoxSkin", true, 0.0f, {1.011f, 0.0f}, false},
        BorderCase{"CircleNearTheCornerBeyond", true, 0.0f, {0.9f, 0.9f}, false},
        BorderCase{"TurnedZoneReachingTheMover", false, 45.0f, {1.15f, 0.0f}, true},
        BorderCase{"TurnedZoneShortOfTheMover", false, 45.0f, {1.25f, 0.0f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Many bodies crowding one spot: every pair of them touches once, and leaving ends every pair.
TEST(TriggerSweep, ACrowdPairsEveryOneWithEveryOther) {
    Engine engine;
    std::vector<GameObject*> crowd;
    std::vector<Collider*> shapes;
    for (int i = 0; i < 40; ++i) {
        GameObject* go = GameObject::Create("z" + std::to_string(i));
        go->transform()->SetPosition({0.02f * static_cast<float>(i), 0.0f, 0.0f});
        auto* rb = go->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        rb->SetUseGravity(false);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(glm::vec3(1.0f, 2.0f, 1.0f));
        box->SetIsTrigger(true);
        crowd.push_back(go);
        shapes.push_back(box);
    }
    engine.physics().Step(0.02f);
    EXPECT_EQ(engine.physics().touchingPairCount(), 40 * 39 / 2);
    // Half walk away, far apart from each other.
    for (int i = 0; i < 40; i += 2)
        crowd[static_cast<size_t>(i)]->transform()->SetPosition({100.0f + 10.0f * static_cast<float>(i), 0.0f, 0.0f});
    engine.physics().Step(0.02f);
    EXPECT_EQ(engine.physics().touchingPairCount(), 20 * 19 / 2);
    EXPECT_TRUE(engine.physics().IsTouching(shapes[1], shapes[3]));
    EXPECT_FALSE(engine.physics().IsTouching(shapes[0], shapes[1]));
}

// The index against a plain map, through growth and removals in every order.
TEST(PairIndex, MatchesAMapThroughChurn) {
    PairIndex index;
    std::map<uint64_t, uint32_t> truth;
    std::mt19937 rng(5);
    for (int step = 0; step < 20000; ++step) {
        const uint64_t key = (static_cast<uint64_t>(1 + rng() % 40) << 32) | (1 + rng() % 40);
        if (rng() % 3 == 0) {
            index.Erase(key);
            truth.erase(key);
        } else if (!truth.count(key)) {
            index.Insert(key, static_cast<uint32_t>(step));
            truth[key] = static_cast<uint32_t>(step);
        }
        if (step % 997 == 0) {
            for (uint64_t a = 1; a <= 40; ++a)
                for (uint64_t b = 1; b <= 40; ++b) {
                    const uint64_t k = (a << 32) | b;
                    auto it = truth.find(k);
                    ASSERT_EQ(index.Find(k), it == truth.end() ? PairIndex::kNone : it->second);
                }
        }
    }
    EXPECT_EQ(index.size(), truth.size());
}

}  // namespace
}  // namespace hl
