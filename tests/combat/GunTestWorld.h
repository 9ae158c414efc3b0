#pragma once
// The shooting range with guns in the hero's hands: the projectile world plus a weapon table and weapon
// sets built for one test hero model, so the tests fire real guns, beams and missiles through the pools.
// The hero stands at the origin; turning it left mirrors it as the game mirrors its models.
#include "ProjectileTestWorld.h"
#include "combat/Weapon.h"
#include "combat/WeaponComponents.h"
#include "combat/WeaponData.h"
#include "combat/WeaponManage.h"
#include "platform/engine/Random.h"

#include <string>
#include <vector>

namespace hl::test {

class GunWorld : public ProjectileWorld {
  protected:
    // 101 a tap-fired pistol; 201 a held pair whose guns name two projectiles (202: critical half of
    // the time); 301 a beam ticking every 0.2 s (601: critical half of the time; 701: the shipped beam);
    // 401 a launcher on the shipped missile; 501 a rifle that scatters its muzzle height.
    static constexpr const char* kWeaponData =
        "ID,weaponName,weaponPrefabName,bulletPrefabName,bulletSpeed,isCanHoldToFire,coolTime,damage,"
        "maxLevel,critical,SoundName,UseBulletCount,BulletThroughNum,QuickClickFireReducePercent,IsShow\r\n"
        "101,Pistol,GunTest_Single,PrjTest_Bullet,30,False,0.5,10,1,0,,0,1,0.5,True\r\n"
        "201,Pair,GunTest_Pair,PrjTest_Bullet*GunTest_BulletB,30,True,0.2,8,2,0,,1,1,1,True\r\n"
        "202,Pair,GunTest_Pair,PrjTest_Bullet*GunTest_BulletB,30,True,0.2,8,2,50,,1,1,1,True\r\n"
        "301,Beam,GunTest_BeamSet,GunTest_Beam,0,True,0.2,5,1,0,,1,1,1,True\r\n"
        "401,Launcher,GunTest_Launcher,Bullet_Missile,0,True,1,70,1,0,,3,1,0.9,True\r\n"
        "501,Rifle,GunTest_Rifle,PrjTest_Bullet,30,True,0.1,8,1,0,,1,1,1,True\r\n"
        "601,Lucky beam,GunTest_BeamSet,GunTest_Beam,0,True,0.2,10,1,50,,1,1,1,True\r\n"
        "701,Shipped beam,GunTest_BeamSet,Beam_Laser,0,True,0.2,5,1,0,,1,1,1,True\r\n";

    // The test hero model's name in the placements.
    static constexpr const char* kModel = "GunTest_Hero";

    static constexpr const char* kGunTemplates = R"({
      "GunTest_BulletB": { "name": "GunTest_BulletB",
        "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                        { "type": "BoxCollider", "isTrigger": true, "size": [1.0, 0.3, 1] },
                        { "type": "OnceBullet" } ] },
      "GunTest_Single": { "name": "GunTest_Single",
        "components": [ { "type": "WeaponManage", "weaponConfigList": [
          { "name": "GunTest_Hero", "rightWeapon": "Gun", "rightWeaponPos": [0.7, 0.5, 0],
            "rightFirePos": [1.2, 0.5, 0] } ] } ],
        "children": [ { "name": "Gun", "components": [ { "type": "OnceWeapon", "weaponPointParticle": "Muzzle" } ],
                        "children": [ { "name": "Muzzle", "position": [0.5, 0, 0],
                                        "components": [ { "type": "ParticleSystem", "loop": false,
                                                          "playOnAwake": false } ] } ] } ] },
      "GunTest_Pair": { "name": "GunTest_Pair",
        "components": [ { "type": "WeaponManage", "weaponConfigList": [
          { "name": "GunTest_Hero",
            "leftWeapon": "Gun_A", "leftWeaponPos": [0.4, 0.2, 0], "leftFirePos": [0.9, 0.2, 0],
            "rightWeapon": "Gun_B", "rightWeaponPos": [0.7, 0.6, 0], "rightFirePos": [1.3, 0.6, 0] } ] } ],
        "children": [ { "name": "Gun_A", "components": [ { "type": "OnceWeapon" } ] },
                      { "name": "Gun_B", "components": [ { "type": "OnceWeapon", "ejectShell": false } ] } ] },
      "GunTest_Launcher": { "name": "GunTest_Launcher",
        "components": [ { "type": "WeaponManage", "weaponConfigList": [
          { "name": "GunTest_Hero", "rightWeapon": "Gun", "rightFirePos": [1.0, 0.5, 0] } ] } ],
        "children": [ { "name": "Gun", "components": [ { "type": "OnceWeapon", "ejectShell": false } ] } ] },
      "GunTest_Rifle": { "name": "GunTest_Rifle",
        "components": [ { "type": "WeaponManage", "weaponConfigList": [
          { "name": "GunTest_Hero", "rightWeapon": "Gun", "rightFirePos": [1.5, 0.5, 0] } ] } ],
        "children": [ { "name": "Gun", "components": [ { "type": "AssaultWeapon" } ] } ] },
      "GunTest_BeamSet": { "name": "GunTest_BeamSet",
        "components": [ { "type": "WeaponManage", "weaponConfigList": [
          { "name": "GunTest_Hero", "rightWeapon": "Gun", "rightWeaponPos": [0.8, 0.5, 0],
            "rightFirePos": [1.5, 0.5, 0] } ] } ],
        "children": [ { "name": "Gun", "components": [ { "type": "PersistentWeapon" } ] } ] },
      "GunTest_Beam": { "name": "GunTest_Beam",
        "components": [ { "type": "Rigidbody", "isKinematic": true, "useGravity": false },
                        { "type": "BoxCollider", "isTrigger": true, "size": [22, 0.6, 1], "center": [10, 0, 0],
                          "enabled": false },
                        { "type": "Laser", "thisCollider": ".", "laserParticleObj": "Visual",
                          "lengthParticles": [ "Visual/Glitter" ], "lengthObjs": [ "Visual/Beam" ],
                          "laserPoint": "Point" } ],
        "children": [ { "name": "Visual", "active": false,
                        "children": [ { "name": "Beam", "position": [14, 0, 0] },
                                      { "name": "Glitter", "components": [ { "type": "ParticleSystem" } ] } ] },
                      { "name": "Point", "active": false } ] }
    })";

    void SetUp() override {
        ProjectileWorld::SetUp();
        RegisterWeaponComponents();
        if (!Templates::Has("GunTest_Single")) {
            ASSERT_TRUE(Templates::AddFromText("Templates/GunTest.json", kGunTemplates));
        }
        WeaponData::ResetInstance();
        WeaponData::Instance().InitDataFromText(kWeaponData, "Data/WeaponData");
        Random::InitState(11);
        data_->bulletCount(1000);
        GameObject* model = GameObject::Create("Model", hero_->transform());
        leftHand_ = GameObject::Create("L_shouqiang", model->transform())->transform();
        rightHand_ = GameObject::Create("R_shouqiang", model->transform())->transform();
        leftHand_->SetPosition({0.4f, 0.2f, 0.0f});
        rightHand_->SetPosition({0.7f, 0.5f, 0.0f});
    }
    void TearDown() override {
        ProjectileWorld::TearDown();
        WeaponData::ResetInstance();
    }

    // The weapon set of that id, built for the test hero and taken in hand.
    WeaponManage* TakeUp(int id) {
        GameObject* go = WeaponPool()->Spawn(WeaponData::Instance().GetPrefabName(id));
        if (!go) return nullptr;
        auto* set = go->GetComponent<WeaponManage>();
        set->playerLeftHand = leftHand_;
        set->playerRightHand = rightHand_;
        set->SetData(id, kModel);
        set->SetPlayerWeapon();
        return set;
    }

    // Turns the hero, mirroring it (and everything it carries) as the game's models are mirrored.
    void Face(bool right) {
        HeroLocator::SetFacesRight(right);
        hero_->transform()->SetLocalScale(glm::vec3(right ? 1.0f : -1.0f, 1.0f, 1.0f));
    }

    // Holds the fire button for `seconds` of frames `frameTime` long: the set is asked to fire on every
    // frame, as the hero does on every step.
    void Hold(WeaponManage* set, float seconds, float frameTime = 0.02f) {
        const int frames = static_cast<int>(seconds / frameTime + 0.5f);
        for (int i = 0; i < frames; ++i) {
            set->Fire();
            engine_.RunFrames(1, frameTime);
        }
    }

    // The projectiles of that template now in flight.
    std::vector<GameObject*> InFlight(const std::string& name) const {
        std::vector<GameObject*> out;
        for (Transform* t : WeaponPool()->transform()->children()) {
            GameObject* go = t->gameObject();
            if (go->name == name && WeaponPool()->IsSpawned(go)) out.push_back(go);
        }
        return out;
    }

    Transform* leftHand_ = nullptr;
    Transform* rightHand_ = nullptr;
};

}  // namespace hl::test
