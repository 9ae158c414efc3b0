/*
 * Checks how a weapon set hands its guns to a hero model and passes commands on to them. SetData
 * looks up the placement by model name, hangs the named guns on the hands and leaves them hidden;
 * SetPlayerWeapon then shows them. Fire, StopFire and RecycleAllWeapon go through the guns in
 * child order, wherever each gun now hangs. The recording guns write each call to one shared list,
 * which a test clears before the part it wants to check.
 */
#include "combat/WeaponManage.h"

#include "combat/WeaponTestWorld.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace hl {
namespace {

using test::RecordingGun;

// Gun_A is child 0 and goes to the right hand, Gun_B child 1 to the left: the index follows child order.
constexpr const char* kTemplates = R"({
  "WpnTest_ManagedPair": { "name": "WpnTest_ManagedPair", "position": [5, 5, 0],
    "components": [ { "type": "WeaponManage", "weaponConfigList": [
      { "name": "Hero_Both", "leftWeapon": "Gun_B", "leftWeaponPos": [1, 2, 0], "leftWeaponRotation": [0, 0, 30],
        "leftWeaponScale": [2, 2, 2], "leftFirePos": [1.5, 2, 0],
        "rightWeapon": "Gun_A", "rightWeaponPos": [3, 2, 0], "rightFirePos": [3.5, 2, 0] },
      { "name": "Hero_RightOnly", "rightWeapon": "Gun_A", "rightWeaponPos": [3, 2, 0] },
      { "name": "Hero_NoGuns" },
      { "name": "Hero_Both", "leftWeapon": "Gun_A" } ] } ],
    "children": [
      { "name": "Gun_A", "children": [ { "name": "Barrel" } ],
        "components": [ { "type": "WpnTest_RecordingGun" } ] },
      { "name": "Gun_B", "components": [ { "type": "WpnTest_RecordingGun" } ] } ] }
})";

class WeaponManageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The template stays registered between tests, and one test calls SetUp again, so it is
        // added only when absent.
        if (!Templates::Has("WpnTest_ManagedPair")) {
            ASSERT_TRUE(Templates::AddFromText("Templates/WpnTest_Manage.json", kTemplates));
        }
        GameObject* model = GameObject::Create("Model", world.hero->transform());
        leftHand = GameObject::Create("L_shouqiang", model->transform())->transform();
        rightHand = GameObject::Create("R_shouqiang", model->transform())->transform();
        // The hands stand away from the gun positions in the placements, so a gun left at its
        // hand's own position would be noticed.
        leftHand->SetPosition({1, 1, 0});
        rightHand->SetPosition({3, 1, 0});
        set = Templates::Instantiate("WpnTest_ManagedPair")->GetComponent<WeaponManage>();
        ASSERT_NE(set, nullptr);
        // The hands are given before SetData, which needs them as parents for the guns.
        set->playerLeftHand = leftHand;
        set->playerRightHand = rightHand;
        // Looked up now, while both guns are still children of the set; SetData moves placed guns
        // under the hands.
        gunA = set->transform()->Find("Gun_A");
        gunB = set->transform()->Find("Gun_B");
    }
    RecordingGun* Gun(Transform* t) { return t->gameObject()->GetComponent<RecordingGun>(); }

    test::WeaponWorld world;
    WeaponManage* set = nullptr;
    Transform* leftHand = nullptr;
    Transform* rightHand = nullptr;
    Transform* gunA = nullptr;
    Transform* gunB = nullptr;
};

TEST_F(WeaponManageTest, SetDataPlacesEachGunInItsHandAndKeepsChildOrder) {
    set->SetData(201, "Hero_Both");
    EXPECT_EQ(set->id, 201);
    ASSERT_EQ(set->weaponCount, 2);
    EXPECT_EQ(set->weaponTransList[0], gunA);
    EXPECT_EQ(Gun(gunA)->weaponIndex, 0);
    EXPECT_EQ(Gun(gunB)->weaponIndex, 1);
    EXPECT_EQ(Gun(gunA)->id, 201);
    // Id 201 leaves the cool-down factor at 1; for 101 it is 0.5, as the cool-down test shows.
    EXPECT_FLOAT_EQ(Gun(gunA)->quickClickFireReducePercent, 1.0f);
    // The first placement of that name wins; the set's root is moved to the origin first.
    EXPECT_EQ(gunB->parent(), leftHand);
    EXPECT_EQ(gunA->parent(), rightHand);
    // The placement is relative to the set at the origin and not to the hand: the gun ends at (1,
    // 2), not at the hand's (1, 1) plus that. From the template's own (5, 5) it would have landed
    // at (6, 7).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(gunB->position(), glm::vec3(1, 2, 0), 1e-4f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(gunA->position(), glm::vec3(3, 2, 0), 1e-4f)));
    EXPECT_NEAR(gunB->localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(gunB->localScale(), glm::vec3(2.0f), 1e-4f)));
    EXPECT_EQ(Gun(gunB)->firePos, glm::vec3(1.5f, 2, 0));
    EXPECT_EQ(Gun(gunA)->firePos, glm::vec3(3.5f, 2, 0));
    EXPECT_EQ(set->transform()->position(), glm::vec3(0.0f));
    // Hidden until the set is taken in hand.
    EXPECT_FALSE(gunA->gameObject()->activeSelf());
    set->SetPlayerWeapon();
    EXPECT_TRUE(gunA->gameObject()->activeInHierarchy());
    EXPECT_TRUE(gunB->gameObject()->activeInHierarchy());
}

TEST_F(WeaponManageTest, AMissingOrEmptyPlacementIsLoggedAndTheSetGoesOn) {
    struct Case {
        const char* model;
        const char* error;  // nullptr: no error
        bool aAttached, bAttached;
    };
    const Case cases[] = {
        {"Hero_Unknown", "模型：Hero_Unknown的配置缺失！", false, false},
        {"Hero_NoGuns", "模型：Hero_NoGuns的左右手武器配置缺失！", false, false},
        {"Hero_RightOnly", nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Each case needs a fresh set with both guns at home, since a placed gun leaves the set.
        SetUp();
        Log::Capture log;
        set->SetData(101, c.model);
        if (c.error) {
            EXPECT_TRUE(log.Contains(Log::Level::Error, c.error));
        } else {
            EXPECT_FALSE(log.HasErrors());
        }
        EXPECT_EQ(gunA->parent() == rightHand, c.aAttached);
        // No case here places Gun_B, so it has to remain a child of the set each time.
        EXPECT_EQ(gunB->parent() == set->transform(), !c.bAttached);
        // Unplaced guns still answer the hero's commands.
        RecordingGun::Calls().clear();
        set->SetPlayerWeapon();
        EXPECT_TRUE(set->Fire());
        EXPECT_EQ(RecordingGun::Calls(), (std::vector<std::string>{"Gun_A.Fire", "Gun_B.Fire"}));
    }
}

TEST_F(WeaponManageTest, CommandsReachEveryGunInOrder) {
    set->SetData(201, "Hero_Both");
    set->SetPlayerWeapon();
    // Gun_B keeps its own answer. A false from the first gun decides the result but does not keep
    // the second from firing.
    Gun(gunA)->holdResult = false;  // the first gun decides the hold flag
    RecordingGun::Calls().clear();
    EXPECT_FALSE(set->Fire());
    set->StopFire();
    // Recycling works gun by gun: each one stops firing and then changes away before the next gun
    // is touched, and both end up hidden.
    set->RecycleAllWeapon();
    EXPECT_EQ(RecordingGun::Calls(),
              (std::vector<std::string>{"Gun_A.Fire", "Gun_B.Fire", "Gun_A.StopFire", "Gun_B.StopFire",
                                        "Gun_A.StopFire", "Gun_A.ChangeToOtherWeapon", "Gun_B.StopFire",
                                        "Gun_B.ChangeToOtherWeapon"}));
    EXPECT_FALSE(gunA->gameObject()->activeSelf());
    EXPECT_FALSE(gunB->gameObject()->activeSelf());
    set->SetWeaponLayer(9);
    EXPECT_EQ(gunA->gameObject()->layer, 9);
    // The layer reaches the gun's children as well, not just its root.
    EXPECT_EQ(gunA->Find("Barrel")->gameObject()->layer, 9);
    // Look-up by name works for any placement in the list, not just the one in use; an unknown
    // name gives null.
    EXPECT_EQ(set->GetWeaponConfig("Hero_RightOnly")->rightWeapon, gunA);
    EXPECT_EQ(set->GetWeaponConfig("Nobody"), nullptr);
}

TEST_F(WeaponManageTest, ReleasingScalesTheCoolDownLeft) {
    struct Case {
        int id;
        float left, expected;
    };
    // 0.4 s into a 1 s cool-down with factor 0.5 leaves 0.3 s; factor 1 keeps it.
    const Case cases[] = {{101, 0.6f, 0.3f}, {201, 0.6f, 0.6f}, {101, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        // The same set is given data again in each case, so SetData has to cope with guns that
        // already hang on the hands.
        set->SetData(c.id, "Hero_Both");
        Gun(gunA)->coolTimeCount = c.left;
        // Despite its name this does not clear the count: it multiplies what is left by the
        // weapon's factor, so 0 stays 0.
        set->ResetAllCoolTime();
        EXPECT_NEAR(Gun(gunA)->coolTimeCount, c.expected, 1e-5f) << c.id;
    }
}

}  // namespace
}  // namespace hl
