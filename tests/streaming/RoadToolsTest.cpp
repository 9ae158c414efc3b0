/*
 * Checks the pieces a road is built from: registered component types, RoadGroup and Road
 * placement, the spiral layout of RoadRankTool and the lookups of PrefabsCollection. The fixture
 * registers the components and adds a few small templates; tests then either instantiate those or
 * build objects by hand and load their fields from JSON. Fields are loaded before Init is called
 * or frames run, since placement works on the references and settings that Load has filled in.
 * CameraFollow is optional, and its right bound is shared by the groups that are initialised.
 */
#include "core/CameraFollow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"
#include "streaming/PrefabsCollection.h"
#include "streaming/Road.h"
#include "streaming/RoadComponents.h"
#include "streaming/RoadGroup.h"
#include "streaming/RoadRankTool.h"

#include <gtest/gtest.h>

#include <string>

namespace hl {
namespace {

using Json = nlohmann::ordered_json;

// A road group as the content writes it: markers and triggers at the start, moved by Init.
constexpr const char* kRoadToolsTemplates = R"({
  "RoadToolsTest_Group": { "name": "Group",
    "components": [ { "type": "RoadGroup", "StartPostion": "Start", "EndPostion": "End",
                      "EnterCollider": "EnterCollider", "LeaveCollider": "LeaveCollider" } ],
    "children": [ { "name": "Start", "position": [5, 1, 0] }, { "name": "End", "position": [5, 1, 0] },
                  { "name": "EnterCollider", "tag": "RoadGroupStart" },
                  { "name": "LeaveCollider", "tag": "RoadGroupEnd" } ] },
  "RoadToolsTest_Zombie": { "name": "Zombie" },
  "RoadToolsTest_Prop": { "name": "Prop" }
})";

class RoadToolsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterRoadComponents();
        // The template store is reached through static calls and does not belong to the fixture,
        // so the text is added only while its templates are not there yet.
        if (!Templates::Has("RoadToolsTest_Group")) {
            ASSERT_TRUE(Templates::AddFromText("Templates/RoadToolsTest.json", kRoadToolsTemplates));
        }
    }
    Engine engine_;
};

TEST_F(RoadToolsTest, RegistersEveryStreamingType) {
    // These are the strings a template gives as "type", as the group above does, so a lost
    // registration would show at run time and not when compiling.
    for (const char* name : {"Road", "RoadGroup", "RoadCheck", "CreateRoadManager", "RoadRankTool",
                             "PrefabsCollection", "AddRoadPrefabToPool", "AddItemPool"}) {
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
    }
}

TEST_F(RoadToolsTest, RoadGroupFitsItsLengthAndWidensTheRightBound) {
    auto* camera = GameObject::Create("GameCamera")->AddComponent<CameraFollow>();
    // Both groups add their length to this one bound: -3 + 40 = 37 after the first, then 37 + 55.5
    // = 92.5 after the second. The camera has to exist before Init for that.
    camera->xMax = -3.0f;
    for (float length : {40.0f, 55.5f}) {
        GameObject* go = Templates::Instantiate("RoadToolsTest_Group");
        ASSERT_NE(go, nullptr);
        auto* group = go->GetComponent<RoadGroup>();
        ASSERT_NE(group, nullptr);
        group->Init(length);
        EXPECT_FLOAT_EQ(group->roadLength, length);
        // The template puts both markers at (5, 1, 0), so these values show that Init replaces the
        // position on every axis and does not add to it.
        EXPECT_EQ(group->StartPostion->localPosition(), glm::vec3(0.0f));
        EXPECT_EQ(group->EndPostion->localPosition(), glm::vec3(length, 0.0f, 0.0f));
        EXPECT_EQ(group->EnterCollider->localPosition(), glm::vec3(3.0f, 0.0f, 0.0f));
        // The triggers sit 3 units inside the ends: for a length of 40 at 3 and 37, for 55.5 at 3
        // and 52.5.
        EXPECT_EQ(group->LeaveCollider->localPosition(), glm::vec3(length - 3.0f, 0.0f, 0.0f));
    }
    EXPECT_FLOAT_EQ(camera->xMax, -3.0f + 40.0f + 55.5f);
}

TEST_F(RoadToolsTest, RoadGroupWithoutACameraStillFits) {
    GameObject* go = Templates::Instantiate("RoadToolsTest_Group");
    auto* group = go->GetComponent<RoadGroup>();
    // Guards the precondition: with a camera left in place, this test would no longer cover the
    // case it is for.
    ASSERT_EQ(CameraFollow::Instance(), nullptr);
    group->Init(30.0f);
    EXPECT_EQ(group->EndPostion->localPosition(), glm::vec3(30.0f, 0.0f, 0.0f));
}

TEST_F(RoadToolsTest, AMissingOrWrongReferenceIsReported) {
    GameObject* go = GameObject::Create("Piece");
    // Load finds references by name, so this child has to exist before it runs.
    GameObject::Create("Start", go->transform());
    Log::Capture log;
    auto* road = go->AddComponent<Road>();
    road->Load(Fields(Json::parse(R"({"StartPostion": "Start", "EndPostion": "Nowhere"})"),
                      "Templates/Bad.json: Piece [Road]", go, go));
    EXPECT_NE(road->StartPostion, nullptr);
    EXPECT_EQ(road->EndPostion, nullptr);
    // Two kinds of gap must be reported: EndPostion names an object that does not exist, while the
    // two colliders are left out of the JSON altogether.
    for (const char* field : {"EndPostion", "EnterCollider", "LeaveCollider"})
        EXPECT_TRUE(log.Contains(Log::Level::Error, field)) << field;
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Templates/Bad.json"));
    road->Init(4);  // places what it has and does not fall over the gaps
    EXPECT_EQ(road->tableIndex, 4);
}

TEST_F(RoadToolsTest, RankToolLaysChildrenOnASpiralOnce) {
    GameObject* go = GameObject::Create("Rank");
    // Stays inactive until the children and the fields are in place, so that the tool does not run
    // on default settings.
    go->SetActive(false);
    for (int i = 0; i < 3; ++i)
        GameObject::Create("Child" + std::to_string(i), go->transform());
    auto* tool = go->AddComponent<RoadRankTool>();
    // With R 10 around x 1, z 2, the children land at x = 1 + 10, then z = 2 + 10, then x = 1 -
    // 10. Their heights are 0, 1 and 2: they grow by the y of spiralPosDelta from zero, and the
    // centre's y of 7 plays no part.
    tool->Load(Fields(Json::parse(R"({"rankMode": "Spiral", "rank": true, "spiralPosDelta": [0, 1, 0],
                                       "spiralPosCenter": [1, 7, 2], "R": 10, "angleDelta": 180})"),
                      "test [RoadRankTool]", go, go));
    go->SetActive(true);
    engine_.RunFrames(2);
    // 180 of angle is a quarter turn here.
    const glm::vec3 expected[] = {{11.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 12.0f}, {-9.0f, 2.0f, 2.0f}};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 p = go->transform()->GetChild(i)->localPosition();
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(p[axis], expected[i][axis], 1e-4f) << i << "," << axis;
    }
    EXPECT_FALSE(tool->rank);
    // Three children at 180 each make 540. Two frames were run, so a second layout would have had
    // the chance to push the angle further.
    EXPECT_FLOAT_EQ(tool->angle, 540.0f);
}

TEST_F(RoadToolsTest, RankToolOutsideSpiralModeOnlySwitchesOff) {
    GameObject* go = GameObject::Create("Rank");
    GameObject* child = GameObject::Create("Child", go->transform());
    child->transform()->SetLocalPosition(glm::vec3(4.0f, 5.0f, 6.0f));
    auto* tool = go->AddComponent<RoadRankTool>();
    // The case rests on this default: rankMode is not set anywhere in the test.
    EXPECT_EQ(tool->rankMode, RankMode::None);
    tool->rank = true;
    engine_.RunFrames(1);
    // The request is used up even though nothing was laid out, so it does not wait for a later
    // change of mode.
    EXPECT_FALSE(tool->rank);
    EXPECT_EQ(child->transform()->localPosition(), glm::vec3(4.0f, 5.0f, 6.0f));
    EXPECT_FLOAT_EQ(tool->angle, 0.0f);
}

TEST_F(RoadToolsTest, CollectionCopiesOnlyListedTemplates) {
    GameObject* go = GameObject::Create("Collection");
    go->SetActive(false);
    auto* collection = go->AddComponent<PrefabsCollection>();
    collection->Load(Fields(Json::parse(R"({"zombiePrefabArr": ["RoadToolsTest_Zombie"],
                                             "propPrefabArr": ["RoadToolsTest_Prop", "NotATemplate"]})"),
                            "test [PrefabsCollection]", go, go));
    Transform* a = collection->getZombieTranByName("RoadToolsTest_Zombie");
    Transform* b = collection->getZombieTranByName("RoadToolsTest_Zombie");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);  // a new copy each time
    // The copy carries the template's "name" field, not the key it was looked up by.
    EXPECT_EQ(a->gameObject()->name, "Zombie");
    EXPECT_NE(collection->getPropTranByName("RoadToolsTest_Prop"), nullptr);
    EXPECT_EQ(collection->getPropTranByName("RoadToolsTest_Zombie"), nullptr);  // listed for another kind
    EXPECT_EQ(collection->getRoadTranByName("RoadToolsTest_Prop"), nullptr);
    EXPECT_EQ(collection->getEnvironmentTranByName(""), nullptr);
    Log::Capture log;
    // Being listed is not enough: this name is in propPrefabArr but has no template behind it, so
    // the result is null.
    EXPECT_EQ(collection->getPropTranByName("NotATemplate"), nullptr);
}

}  // namespace
}  // namespace hl
