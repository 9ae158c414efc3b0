/*
 * Feeds JSON to the physics components and checks what they hold afterwards, both by calling Load
 * directly and by building whole objects from templates. Good values must reach the getters and
 * the simulation, while bad ones must be logged and leave the defaults in place. The label handed
 * to Fields is what ties a logged error to its source file.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

using Json = nlohmann::ordered_json;

TEST(PhysicsLoad, ReadsEveryField) {
    Engine engine;
    GameObject* go = GameObject::Create("Loaded");
    go->SetActive(false);  // templates read fields before the object wakes
    auto* rb = go->AddComponent<Rigidbody>();
    // A vector may be given with two numbers: [1, 2] fills x and y and leaves z at 0. The sphere's
    // centre below relies on the same rule.
    rb->Load(Fields(Json::parse(R"({"useGravity": false, "isKinematic": true, "velocity": [1, 2],
                                      "mass": 3, "freezeRotation": false})"),
                    "test [Rigidbody]", go, go));
    auto* box = go->AddComponent<BoxCollider>();
    box->Load(Fields(Json::parse(R"({"center": [1, 2, 3], "size": [4, 5, 6], "isTrigger": true})"),
                     "test [BoxCollider]", go, go));
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->Load(
        Fields(Json::parse(R"({"center": [0, -1], "radius": 2.5})"), "test [SphereCollider]", go, go));

    EXPECT_FALSE(rb->useGravity());
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FALSE(rb->freezeRotation());
    EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
    EXPECT_EQ(rb->velocity(), glm::vec3(1, 2, 0));
    EXPECT_EQ(box->center(), glm::vec3(1, 2, 3));
    EXPECT_EQ(box->size(), glm::vec3(4, 5, 6));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(sphere->center(), glm::vec3(0, -1, 0));
    EXPECT_FLOAT_EQ(sphere->radius(), 2.5f);
    // The sphere's JSON has no isTrigger, so this reads the default.
    EXPECT_FALSE(sphere->isTrigger());

    go->SetActive(true);
    // Fifty frames of 0.02 s make one second, so an x velocity of 1 moves the body by 1 unit.
    engine.RunFrames(50, 0.02f);  // kinematic with the loaded velocity
    EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-3f);
}

TEST(PhysicsLoad, BadValuesAreLoggedAndDefaultsStay) {
    Engine engine;
    GameObject* go = GameObject::Create("Broken");
    Log::Capture capture;
    auto* rb = go->AddComponent<Rigidbody>();
    // The mass has the right type but a bad range, and useGravity has the wrong type; each must be
    // turned down on its own without stopping the load.
    rb->Load(Fields(Json::parse(R"({"mass": -2, "useGravity": "yes"})"),
                    "Templates/Bad.json: Broken [Rigidbody]", go, go));
    auto* box = go->AddComponent<BoxCollider>();
    // One negative element rejects the whole vector: the size stays (1, 1, 1) and does not become
    // (1, 2, 1).
    box->Load(
        Fields(Json::parse(R"({"size": [-1, 2]})"), "Templates/Bad.json: Broken [BoxCollider]", go, go));
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->Load(
        Fields(Json::parse(R"({"radius": -3})"), "Templates/Bad.json: Broken [SphereCollider]", go, go));

    EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
    EXPECT_TRUE(rb->useGravity());
    EXPECT_EQ(box->size(), glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(sphere->radius(), 0.5f);
    // The quotes are part of the expected text, so the message has to name the field itself.
    for (const char* field : {"'mass'", "'useGravity'", "'size'", "'radius'"}) {
        EXPECT_TRUE(capture.Contains(Log::Level::Error, field)) << field;
    }
    EXPECT_TRUE(capture.Contains(Log::Level::Error, "Templates/Bad.json"));
}

TEST(PhysicsLoad, TemplatesBuildRegisteredTypes) {
    // Templates refer to components by type name, so the types are registered before anything is
    // instantiated.
    RegisterPhysicsComponents();
    ASSERT_TRUE(Templates::AddFromText("PhysicsLoadTest.json", R"({
        "PhysicsLoadTest_Zone": {"name": "Zone", "components": [
            {"type": "BoxCollider", "size": [2, 2, 1], "isTrigger": true}]},
        "PhysicsLoadTest_Ball": {"name": "Ball", "position": [0, 0.5, 0], "components": [
            {"type": "Rigidbody", "isKinematic": true},
            {"type": "SphereCollider", "radius": 0.25}]}
    })"));
    Engine engine;
    GameObject* zone = Templates::Instantiate("PhysicsLoadTest_Zone");
    GameObject* ball = Templates::Instantiate("PhysicsLoadTest_Ball");
    ASSERT_TRUE(zone && ball);
    engine.Frame(0.02f);
    // The zone spans -1 to 1 in x and y, and the ball spans 0.25 to 0.75 in y, so they overlap
    // well clear of the borders. The lookup by the base type Collider has to find the box and the
    // sphere alike.
    EXPECT_TRUE(engine.physics().IsTouching(zone->GetComponent<Collider>(), ball->GetComponent<Collider>()));
    EXPECT_FLOAT_EQ(ball->GetComponent<SphereCollider>()->radius(), 0.25f);
}

}  // namespace
}  // namespace hl
