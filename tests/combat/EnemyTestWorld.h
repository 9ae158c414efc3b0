#pragma once
// A stretch of road for the enemy tests: the section test world plus a hero that can be hurt, the effect
// player with the shipped effects, the audio facade on a stopped clock (so every sound played stays
// counted), and enemy rows and templates of every behaviour: a walker with a dissolving figure, a boss
// with a health bar, a spider and a minotaur. The hero stands at x = 0 with 100 health. Frames are
// 0.02 s long: one fixed step each.
#include "combat/SceneParticleController.h"
#include "combat/ZombieAnimator.h"
#include "combat/ZombieObs.h"
#include "core/PlayerController.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Pool.h"
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderComponents.h"
#include "streaming/SectionTestWorld.h"

#include <gtest/gtest.h>

namespace hl::test {

// Rows: 1 walker (always drops coins, never jewels), 2 walker (never coins, always jewels), 4 spider,
// 5 minotaur, 9 boss.
inline constexpr const char* kEnemyItemData =
    "ID,ItemId,EditName,PrefableName,MonLv,MonType,HP,Damage,CoolTime,MoveSpeed,AddMp,AddCoin,AddJewel,"
    "AddScore,AddCoinRate,AddJewelRate,DropFruitArr,DropFruitRateArr,DropPropArr,DropPropRateArr,"
    "FlyBombDamagePercent,AttackRange\r\n"
    "1,1,walker,EnmTest_Walker,1,zombie,100,10,2,1.5,5,5,1,10,1,0,,,,,0.25,2\r\n"
    "2,2,walker b,EnmTest_Walker,1,mummy,100,10,2,1.5,5,5,2,10,0,1,,,,,0.25,2\r\n"
    "4,4,spider,EnmTest_Spider,1,spider,50,10,1,2,5,5,1,10,0,0,,,,,0.25,1.8\r\n"
    "5,5,minotaur,EnmTest_Minotaur,1,minotaur,200,25,2,1.8,5,5,1,10,0,0,,,,,0.25,2.4\r\n"
    "9,9,boss,EnmTest_Boss,1,vortBoss,1000,30,3,1,20,50,5,100,1,1,,,,,0.05,4\r\n";

class EnemyTestWorld : public SectionTestWorld {
  protected:
    void SetUp() override {
        SectionTestWorld::SetUp();
        RegisterRenderComponents();
        if (!Templates::Has("EnmTest_Walker")) {
            ASSERT_TRUE(Templates::AddFromText("Templates/EnmTest.json", kEnemyTemplates));
        }
        Templates::LoadAll();  // the shipped effects
        LoadTable<ZombieItemData>(kEnemyItemData);
        Random::InitState(7);
        effects_ = GameObject::Create("SceneParticleController")->AddComponent<SceneParticleController>();
        effects_->Init();
        hero = hero_->AddComponent<PlayerController>();
        data_->selectedModelId = 101;
        data_->IsPause(false);
        data_->curHp(100.0f);
        audio_ = &AudioManger::Instance();
        audio_->toolkit().SetClock([] { return 0.0; });
    }
    void TearDown() override {
        QualitySetting::Reset();
        SectionTestWorld::TearDown();
    }

    // Spawned, set up and listed as a zombie group does it, at x on the road.
    template <typename T = ZombieObs>
    T* Spawn(const char* templateName, int row, float x) {
        GameObject* z = PoolManager::Get("ItemPool")->Spawn(templateName, glm::vec3(x, 0.0f, 0.0f));
        auto* obs = z->GetComponent<T>();
        obs->Init();
        obs->SetData(row);
        obs->SetZombieLayer(0);
        manager_->AddZombieToList(z);
        return obs;
    }
    // Spawned and through its entrance (one frame), about to take its first fixed step.
    template <typename T = ZombieObs>
    T* SpawnWalking(const char* templateName, int row, float x) {
        T* obs = Spawn<T>(templateName, row, x);
        Run(0.02f);
        EXPECT_TRUE(obs->isMoving);
        return obs;
    }

    static Animator* Anim(ZombieObs* z) { return z->zombieAnimtor->anim; }
    static float X(ZombieObs* z) { return z->transform()->position().x; }
    static float VelocityX(ZombieObs* z) { return z->thisRigid->velocity().x; }
    float HeroHp() const { return data_->curHp(); }
    int Playing(const char* sound) const { return audio_->GetPlayingAudioNumber(sound); }
    // Runs the 1.5 s the body lies still and the 2 s dissolve, and one frame more.
    void RunThroughDissolve() { Run(ZombieObs::kDeadStillTime + ZombieObs::kDissolveTime + 0.04f); }

    static constexpr const char* kEnemyTemplates = R"({
      "EnmTest_Walker": { "name": "EnmTest_Walker",
        "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                        { "type": "ZombieObs" }, { "type": "ZombieAnimator" }, { "type": "Animator" },
                        { "type": "Figure", "walkParam": "IsWalk", "deadParam": "IsDead" } ],
        "children": [ { "name": "Torso" },
          { "name": "ItemCollider", "tag": "Item",
            "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1] } ] },
          { "name": "BeAttackCollider", "tag": "ZombieBeAttack",
            "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [1, 2, 1] } ] } ] },
      "EnmTest_Boss": { "name": "EnmTest_Boss",
        "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                        { "type": "ZombieObs", "hasBornAnimation": true, "bloodProgress": "BloodProgress" },
                        { "type": "ZombieAnimator" }, { "type": "Animator" } ],
        "children": [ { "name": "Torso" },
          { "name": "BloodProgress", "layer": 5, "components": [ { "type": "ProgressBarNoMask" } ] } ] },
      "EnmTest_Spider": { "name": "EnmTest_Spider",
        "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                        { "type": "SpiderObs" }, { "type": "ZombieAnimator" }, { "type": "Animator" } ] },
      "EnmTest_Minotaur": { "name": "EnmTest_Minotaur",
        "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                        { "type": "MinotaurObs" }, { "type": "ZombieAnimator" }, { "type": "Animator" } ] }
    })";

    SceneParticleController* effects_ = nullptr;
    PlayerController* hero = nullptr;
    AudioManger* audio_ = nullptr;
};

}  // namespace hl::test
