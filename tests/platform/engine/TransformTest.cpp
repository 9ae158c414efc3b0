/*
 * Checks the transform arithmetic and the object hierarchy on small trees with hand-computed
 * positions. A GameObject made without a parent becomes a root of the live Engine, so each test
 * creates its Engine first. Positions are compared with a small tolerance because rotations leave
 * rounding errors.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

namespace hl {
namespace {

void TransformExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, WorldFollowsParentScaleRotationAndTranslation) {
    Engine engine;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    child->transform()->SetLocalPosition({1, 0, 0});
    // (1,0,0) scaled by 2 then turned 90 degrees about z lands at (0,2,0) relative to the parent.
    TransformExpectNear(child->transform()->position(), {10, 2, 0});
    // A direction keeps unit length: the parent's scale of 2 doesn't stretch it.
    TransformExpectNear(child->transform()->right(), {0, 1, 0});
    // The same steps backwards: minus the parent's position gives (0,2,0), turned back (2,0,0),
    // divided by the scale (1,0,0).
    TransformExpectNear(parent->transform()->InverseTransformPoint({10, 2, 0}), {1, 0, 0});

    // A world position has to be turned into a local one under the parent, here (0,5,0): scaled to
    // (0,10,0), turned to (-10,0,0), moved by 10 to the origin.
    child->transform()->SetPosition({0, 0, 0});
    TransformExpectNear(child->transform()->position(), {0, 0, 0});
}

TEST(Transform, SetParentKeepsWorldPositionOnlyWhenAsked) {
    struct Case {
        bool stays;
        glm::vec3 expectedWorld;
    };
    // a stands at 5 and b at 3. Keeping the world position leaves a at 5 with a local x of 2;
    // otherwise the local 5 is kept and counts from b, giving 3 + 5 = 8.
    for (Case c : {Case{true, {5, 0, 0}}, Case{false, {8, 0, 0}}}) {
        Engine engine;
        GameObject* a = GameObject::Create("a");
        GameObject* b = GameObject::Create("b");
        a->transform()->SetPosition({5, 0, 0});
        b->transform()->SetPosition({3, 0, 0});
        a->transform()->SetParent(b->transform(), c.stays);
        TransformExpectNear(a->transform()->position(), c.expectedWorld);
        EXPECT_EQ(b->transform()->childCount(), 1);
        EXPECT_EQ(engine.roots().size(), 1u);
        a->transform()->SetParent(nullptr, true);
        TransformExpectNear(a->transform()->position(), c.expectedWorld);
        EXPECT_EQ(engine.roots().size(), 2u);
    }
}

TEST(Transform, EulerRoundTripAndFind) {
    Engine engine;
    GameObject* root = GameObject::Create("root");
    GameObject* body = GameObject::Create("Body", root->transform());
    GameObject* arm = GameObject::Create("Arm", body->transform());
    GameObject::Create("Hand", arm->transform());
    EXPECT_EQ(root->Find("Body/Arm/Hand")->name, "Hand");
    EXPECT_EQ(root->Find("Arm"), nullptr);  // not a direct child
    EXPECT_EQ(root->FindDeep("Hand")->name, "Hand");
    // Two dots go up to Body, and the path then comes down to Arm again.
    EXPECT_EQ(arm->Find("../Arm"), arm);

    arm->transform()->SetLocalEulerAngles({10, 180, 30});
    TransformExpectNear(arm->transform()->localEulerAngles(), {10, 180, 30});
    uint64_t stamp = arm->transform()->changeStamp();
    root->transform()->SetLocalPosition({1, 0, 0});
    EXPECT_GT(arm->transform()->changeStamp(), stamp);  // moving a parent marks descendants
}

}  // namespace
}  // namespace hl
