/*
 * Builds a fresh scene for each test from text tables held in memory. SetUp registers the
 * component types before the templates that name them, points saved data at the test's own folder,
 * empties the singletons and parse caches, loads the shared tables and then creates the scene
 * objects. A derived fixture adds its level, section and group tables after that, calls Init on
 * the manager itself and moves time on with Run. TearDown resets the singletons again, since they
 * outlive the engine and the folder, which belong to the fixture.
 */
#pragma once
// A tiny game scene for the section tests: fixture tables in the table singletons, small templates for
// road groups, enemies and props, a camera with its walking limits, a hero, GameData and the section
// manager. Frames are 0.02 s long, so every frame runs exactly one fixed step.
#include "combat/CombatComponents.h"
#include "core/CameraFollow.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "data/LevelRoadData.h"
#include "data/PropGroupData.h"
#include "data/PropItemData.h"
#include "data/RoadGroupData.h"
#include "data/SectionData.h"
#include "data/ZombieGroupData.h"
#include "data/ZombieItemData.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/FigureComponents.h"
#include "progress/PlayerData.h"
#include "streaming/CreateSectionManager.h"
#include "streaming/RoadComponents.h"
#include "streaming/SectionComponents.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace hl::test {

// Enemy rows 1 (a walker) and 9 (a boss); templates "SecTest_Zombie" and "SecTest_Boss".
inline constexpr const char* kZombieItemData =
    "ID,ItemId,EditName,PrefableName,MonLv,MonType,HP,Damage,CoolTime,MoveSpeed,AddMp,AddCoin,AddJewel,"
    "AddScore,AddCoinRate,AddJewelRate,DropFruitArr,DropFruitRateArr,DropPropArr,DropPropRateArr,"
    "FlyBombDamagePercent,AttackRange\r\n"
    "1,1,walker,SecTest_Zombie,1,zombie,100,10,2,1.5,5,5,1,10,0.5,0.1,,,,,0.25,2\r\n"
    "9,9,boss,SecTest_Boss,1,vortBoss,1000,30,3,1,20,50,5,100,1,1,,,,,0.05,4\r\n";
inline constexpr const char* kPropItemData =
    "ID,PrefableName,ItemId,EditName\r\n"
    "1,SecTest_Coin,1,coin\r\n"
    "2,SecTest_Knife,2,knife\r\n"
    "3,SecTest_Nail,3,nail\r\n";
// Both rows use one template: 40 in row 1 equals the x of the template's End child, while row 2
// gives 60.
inline constexpr const char* kRoadGroupData =
    "ID,Content,Note\r\n"
    "1,SecTest_Road:40,forty\r\n"
    "2,SecTest_Road:60,sixty\r\n";

class SectionTestWorld : public ::testing::Test {
  protected:
    // An override has to call this first, because it clears the caches and creates manager_.
    void SetUp() override {
        RegisterPhysicsComponents();
        RegisterFigureComponents();
        RegisterRoadComponents();
        RegisterSectionComponents();
        RegisterCombatComponents();
        // Templates stay registered from one test to the next in the same process, so the text is
        // added just once.
        if (!Templates::Has("SecTest_Road")) {
            ASSERT_TRUE(Templates::AddFromText("Templates/SecTest.json", kTemplates));
        }
        // The folder changes before Reload, so the preferences come from this test's own folder;
        // PlayerData is reset after that to drop what an earlier test left in it.
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        // Parsed rows are cached by row id; without this, a test that loads other text under the
        // same id could get the earlier test's waves.
        CreateSectionManager::ClearParseCaches();
        LoadTable<ZombieItemData>(kZombieItemData);
        LoadTable<PropItemData>(kPropItemData);
        LoadTable<RoadGroupData>(kRoadGroupData);
        SetMode(false, 1);

        GameObject* cam = GameObject::Create("GameCamera");
        camera_ = cam->AddComponent<CameraFollow>();
        camera_->xMin = -19.0f;
        camera_->xMax = -3.0f;
        data_ = GameObject::Create("GameData")->AddComponent<GameData>();
        hero_ = GameObject::Create("Hero");
        HeroLocator::Set(hero_->transform());
        // Init is left to the test, because it needs the level and section tables, which are not
        // loaded yet.
        manager_ = GameObject::Create("CreateSectionManager")->AddComponent<CreateSectionManager>();
    }
    // gtest runs this before the members are destroyed, so the hero's transform still exists when
    // the locator lets go of it.
    void TearDown() override {
        HeroLocator::Clear(hero_->transform());
        CreateSectionManager::ClearParseCaches();
        PlayerData::ResetInstance();
        LevelRoadData::ResetInstance();
        SectionData::ResetInstance();
        RoadGroupData::ResetInstance();
        ZombieGroupData::ResetInstance();
        ZombieItemData::ResetInstance();
        PropGroupData::ResetInstance();
        PropItemData::ResetInstance();
    }

    template <typename Table>
    static void LoadTable(const std::string& text) {
        // The reset drops rows from an earlier load, so a test can load one table twice with
        // different text.
        Table::ResetInstance();
        ASSERT_TRUE(Table::Instance().InitDataFromText(text, Table::Instance().GetPath()));
    }

    static void SetMode(bool endless, int level) {
        PlayerData::Instance().SetGameMode(endless ? "WuJin" : "Level");
        PlayerData::Instance().SetSelectedLevel(level);
    }

    // Runs frames of 0.02 s (one fixed step each) until `seconds` of game time have passed.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses
        // none: 0.3 s gives 15 frames and 1.9 s gives 95.
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        engine_.RunFrames(frames, 0.02f);
    }

    // The RoadGroup strings name children of the same template, so both have to change together.
    // SecTest_Coin has no ZombieObs, which lets it serve as a wrong enemy template.
    static constexpr const char* kTemplates = R"({
      "SecTest_Road": { "name": "SecTest_Road",
        "components": [ { "type": "RoadGroup", "StartPostion": "Start", "EndPostion": "End",
                          "EnterCollider": "EnterCollider", "LeaveCollider": "LeaveCollider" } ],
        "children": [ { "name": "Start" }, { "name": "End", "position": [40, 0, 0] },
          { "name": "EnterCollider", "tag": "RoadGroupStart",
            "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [0.5, 8, 1] } ] },
          { "name": "LeaveCollider", "tag": "RoadGroupEnd",
            "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [0.5, 8, 1] } ] } ] },
      "SecTest_Zombie": { "name": "SecTest_Zombie",
        "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                        { "type": "ZombieObs" }, { "type": "ZombieAnimator" }, { "type": "Animator" } ],
        "children": [ { "name": "Body" },
          { "name": "ItemCollider", "tag": "Item",
            "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1] } ] },
          { "name": "BeAttackCollider", "tag": "ZombieBeAttack",
            "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1] } ] } ] },
      "SecTest_Boss": { "name": "SecTest_Boss",
        "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                        { "type": "ZombieObs", "hasBornAnimation": true }, { "type": "ZombieAnimator" },
                        { "type": "Animator" } ] },
      "SecTest_Coin": { "name": "SecTest_Coin", "components": [ { "type": "ItemBase" } ] },
      "SecTest_Knife": { "name": "SecTest_Knife",
        "components": [ { "type": "KnifeObs", "moveDelayTime": 0.5, "moveUseTime": 0.25 } ] },
      "SecTest_Nail": { "name": "SecTest_Nail", "components": [ { "type": "NailObs" } ] }
    })";

    // Declared first and so destroyed last; the raw pointers below are never deleted by the
    // fixture.
    Engine engine_;
    TempDir dir_;
    CameraFollow* camera_ = nullptr;
    GameData* data_ = nullptr;
    GameObject* hero_ = nullptr;
    CreateSectionManager* manager_ = nullptr;
};

}  // namespace hl::test
