#pragma once
// A small weapon world for the weapon tests: a weapon table of a few rows, a fresh save data, the run's
// GameData, and a gun kind that records what its set asks of it.
#include "combat/Weapon.h"
#include "combat/WeaponComponents.h"
#include "combat/WeaponData.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

namespace hl::test {

// Records every command as "<name>.<Command>" in one shared list.
class RecordingGun : public Weapon {
  public:
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    bool holdResult = true;
    void SetData(int weaponId) override {
        Weapon::SetData(weaponId);
        Calls().push_back(Name() + ".SetData");
    }
    bool Fire() override {
        Calls().push_back(Name() + ".Fire");
        return holdResult;
    }
    void StopFire() override { Calls().push_back(Name() + ".StopFire"); }
    void ChangeToOtherWeapon() override { Calls().push_back(Name() + ".ChangeToOtherWeapon"); }

  private:
    std::string Name() const { return gameObject()->name; }
};

class WeaponWorld {
  public:
    // Pistols (type 1, release factor 0.5, tap to fire), a two-gun set (type 2), a beam (type 3) and a
    // hidden type 4; rows ramp only where a test reads them.
    static constexpr const char* kWeaponData =
        "ID,weaponName,weaponPrefabName,bulletPrefabName,bulletSpeed,isCanHoldToFire,coolTime,damage,"
        "maxLevel,"
        "critical,SoundName,UseBulletCount,BulletThroughNum,QuickClickFireReducePercent,IsShow\r\n"
        "101,Pistol,WpnTest_Set,WpnTest_Bullet,40,False,1,10,2,0,,0,1,0.5,True\r\n"
        "102,Pistol II,WpnTest_Set,WpnTest_Bullet,40,False,0.5,20,2,0,,0,1,0.5,True\r\n"
        "201,Twins,WpnTest_Pair,WpnTest_Bullet*WpnTest_BulletB,40,True,0.1,8,1,0,,1,2,1,True\r\n"
        "301,Beam,WpnTest_BeamSet,WpnTest_Beam,0,True,0.2,5,1,0,,1,1,1,True\r\n"
        "401,Hidden,WpnTest_Set,WpnTest_Bullet,40,True,0.1,5,1,0,,1,1,1,False\r\n";

    WeaponWorld() {
        static const bool registered = [] {
            RegisterWeaponComponents();
            ComponentRegistry::Register<RecordingGun>("WpnTest_RecordingGun");
            return true;
        }();
        (void)registered;
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        WeaponData::ResetInstance();
        WeaponData::Instance().InitDataFromText(kWeaponData, "Data/WeaponData");
        RecordingGun::Calls().clear();
        Random::InitState(7);
        data = GameObject::Create("GameScene")->AddComponent<GameData>();
        data->bulletCount(1000);
        hero = GameObject::Create("Hero");
        HeroLocator::Set(hero->transform());
        HeroLocator::SetFacesRight(true);
    }
    ~WeaponWorld() {
        HeroLocator::Clear(hero->transform());
        WeaponData::ResetInstance();
        PlayerData::ResetInstance();
    }
    WeaponWorld(const WeaponWorld&) = delete;
    WeaponWorld& operator=(const WeaponWorld&) = delete;

    Engine engine;
    GameData* data = nullptr;
    GameObject* hero = nullptr;

  private:
    TempDir dir_;
};

}  // namespace hl::test
