/*
 * Runs bodies through whole engine frames and compares where they end up with simple motion sums.
 * The cases cover gravity, landing, set velocities, moves made by code, a body parented to
 * another, sleep and mass. Most of them use steps of 0.02 s, so 50 frames are one second and a
 * velocity reads directly as the distance moved. Motion stays in the x-y plane, and z keeps
 * whatever the game gave it.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace hl {
namespace {

// The position is set in world space after parenting, so it does not depend on where the parent
// stands. The body starts out dynamic and under gravity; tests that want otherwise change it
// before the first frame.
GameObject* MakeBody(const std::string& name, glm::vec3 pos, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetPosition(pos);
    go->AddComponent<BoxCollider>();
    go->AddComponent<Rigidbody>();
    return go;
}

struct FallCase {
    const char* name;
    bool kinematic;
    bool useGravity;
    bool falls;
};

class RigidbodyFall : public ::testing::TestWithParam<FallCase> {};

TEST_P(RigidbodyFall, GravityOnlyMovesDynamicBodiesThatUseIt) {
    const FallCase& tc = GetParam();
    Engine engine;
    GameObject* go = MakeBody("Body", {0, 0, 3});
    auto* rb = go->GetComponent<Rigidbody>();
    rb->SetIsKinematic(tc.kinematic);
    rb->SetUseGravity(tc.useGravity);
    engine.RunFrames(50, 0.02f);  // one second
    const glm::vec3 p = go->transform()->position();
    if (tc.falls) {
        // One second of free fall is 0.5 * 9.81 = 4.905 units, ending at a speed near 9.81. The
        // tolerance leaves room for moving in steps instead of along the exact curve.
        EXPECT_NEAR(p.y, -0.5f * 9.81f, 0.3f);
        EXPECT_LT(rb->velocity().y, -9.0f);
    } else {
        EXPECT_FLOAT_EQ(p.y, 0.0f);
    }
    EXPECT_FLOAT_EQ(p.z, 3.0f);  // z is the game's, never the physics'
}

// The Kinematic case leaves gravity on, to show that being kinematic wins over it.
INSTANTIATE_TEST_SUITE_P(Physics, RigidbodyFall,
                         ::testing::Values(FallCase{"Dynamic", false, true, true},
                                           FallCase{"Kinematic", true, true, false},
                                           FallCase{"NoGravity", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody, LandsOnStaticFloorAndTriggersDoNotHoldIt) {
    Engine engine;
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<BoxCollider>()->SetSize({10, 1, 1});
    GameObject* mist = GameObject::Create("Mist");  // a trigger on the way down does not stop the fall
    mist->transform()->SetPosition({0, 2, 0});
    auto* mistBox = mist->AddComponent<BoxCollider>();
    mistBox->SetIsTrigger(true);
    mistBox->SetSize({10, 0.5f, 1});
    GameObject* crate = MakeBody("Crate", {0, 4, 0});
    engine.RunFrames(150, 0.02f);
    // The floor's top is at 0.5 and the crate's half height is 0.5, so it rests at 1. The fall of
    // 3 units takes about 0.8 s, well inside the 3 s simulated, and passes through the mist
    // between 2.25 and 1.75.
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f);
    EXPECT_NEAR(crate->GetComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(crate->transform()->eulerAngles().z, 0.0f);  // frozen rotation
}

TEST(Rigidbody, VelocityAndCodeMovesAndMovePosition) {
    Engine engine;
    GameObject* go = MakeBody("Runner", {0, 0, 0});
    auto* rb = go->GetComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    rb->SetVelocity({2, 1, 7});
    // The z part, 7, is dropped as soon as it is set.
    EXPECT_EQ(rb->velocity(), glm::vec3(2, 1, 0));
    engine.RunFrames(50, 0.02f);
    EXPECT_NEAR(go->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->position().y, 1.0f, 1e-3f);

    // A transform moved by code is where the body continues from.
    go->transform()->SetPosition({10, 0, 0});
    engine.Frame(0.02f);
    // One step from the new place: 10 + 2 * 0.02 = 10.04. A body still going by its old position
    // would end near 2.04.
    EXPECT_NEAR(go->transform()->position().x, 10.04f, 1e-4f);

    // With the velocity at zero, the next step shows the requested move alone.
    rb->SetVelocity({0, 0, 0});
    rb->MovePosition({3, 4, 0});
    EXPECT_NEAR(go->transform()->position().x, 10.04f, 1e-4f);  // waits for the step
    engine.Frame(0.02f);
    EXPECT_NEAR(go->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(go->transform()->position().y, 4.0f, 1e-4f);
}

TEST(Rigidbody, BodyOnAMovingBodyKeepsBothMotions) {
    Engine engine;
    GameObject* hero = MakeBody("Hero", {0, 0, 0});
    auto* heroBody = hero->GetComponent<Rigidbody>();
    heroBody->SetIsKinematic(true);
    heroBody->SetVelocity({1, 0, 0});
    // The child has a body of its own and must still follow its parent: in one second it gains 1
    // in x from Hero and 1 in y from its own velocity, ending at (1, 3).
    GameObject* blade = MakeBody("Blade", {0, 2, 0}, hero->transform());
    auto* bladeBody = blade->GetComponent<Rigidbody>();
    bladeBody->SetIsKinematic(true);
    bladeBody->SetVelocity({0, 1, 0});
    engine.RunFrames(50, 0.02f);
    EXPECT_NEAR(hero->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(blade->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(blade->transform()->position().y, 3.0f, 1e-3f);
}

TEST(Rigidbody, SleepHoldsUntilWoken) {
    Engine engine;
    GameObject* go = MakeBody("Pickup", {0, 5, 0});
    auto* rb = go->GetComponent<Rigidbody>();
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    // Ten frames are 0.2 s, in which a free body drops about 0.2 units. That is enough to tell a
    // held body at 5 from a woken one below 4.9.
    engine.RunFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 5.0f);
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    engine.RunFrames(10, 0.02f);
    EXPECT_LT(go->transform()->position().y, 4.9f);
}

TEST(Rigidbody, HeavyBodyPushesLightOne) {
    Engine engine;
    // Without gravity the two stay on one line and meet face to face.
    engine.physics().SetGravity({0, 0, 0});
    GameObject* heavy = MakeBody("Heavy", {-2, 0, 0});
    heavy->GetComponent<Rigidbody>()->SetMass(100.0f);
    heavy->GetComponent<Rigidbody>()->SetVelocity({2, 0, 0});
    GameObject* light = MakeBody("Light", {0, 0, 0});
    light->GetComponent<Rigidbody>()->SetMass(0.1f);
    // The gap between the faces is 1 unit, closed in 0.5 s at speed 2, which leaves half a second
    // of pushing. Touching boxes have centres 1 apart, so the 0.9 below allows a little overlap.
    engine.RunFrames(50, 0.02f);
    // Masses are the bodies', not the shapes': the heavy one barely slows and carries the light one.
    EXPECT_GT(heavy->GetComponent<Rigidbody>()->velocity().x, 1.9f);
    EXPECT_GT(light->transform()->position().x, heavy->transform()->position().x + 0.9f);
}

}  // namespace
}  // namespace hl
