#pragma once
// Small hero and item tables for the run tests, loaded into the table singletons for one test, and a
// fresh data folder with its own save data.
#include "data/ModelData.h"
#include "data/PlayerSkillData.h"
#include "platform/engine/DataFolder.h"
#include "platform/engine/PlayerPrefs.h"
#include "progress/PlayerData.h"
#include "support/TestSupport.h"

namespace hl::test {

class RunTables {
  public:
    // Heroes (on the shipped models) 101 (below mid level), 110 (mid), 120 (max) of type 1 and rows of
    // types 2 to 5 at their max.
    static constexpr const char* kModelData =
        "ID,PrefabName,ZorvanSound,HP,Speed,ViolentTime,MaxLevel,MidLevel,MidLevelSkillValue,"
        "MaxLevelSkillValue\r\n"
        "101,ZorvanPrimo,ZorvanPrimo,100,6.5,8,20,10,0.1,50\r\n"
        "109,ZorvanPrimo,ZorvanPrimo,190,6.9,9.6,20,10,0.1,50\r\n"
        "110,ZorvanPrimo,ZorvanPrimo,200,7,10,20,10,0.1,50\r\n"
        "120,ZorvanPrimo,ZorvanPrimo,320,7.5,12,20,10,0.1,50\r\n"
        "220,ZorvanElvo,ZorvanElvo,280,8.5,12,20,10,0.5,3\r\n"
        "320,ZorvanMorrin,ZorvanMorrin,300,7.5,12,20,10,0.2,0.4\r\n"
        "420,ZorvanVesko,ZorvanVesko,420,6.8,12,20,10,60,4\r\n"
        "520,ZorvanMother,ZorvanMother,300,7.5,16,20,10,2,5\r\n";
    static constexpr const char* kPlayerSkillData =
        "ID,ItemType,CostType,CostCount,TypeName,SkillTime\r\n"
        "1,ProtectShield,Coin,300,protectshield_icon,6\r\n"
        "2,FlyBomb,Coin,500,flybomb_icon,0\r\n"
        "3,BulletTime,Coin,400,bullettime_icon,7\r\n";

    RunTables() {
        DataFolder::Set(dir_.path());
        PlayerPrefs::Reload();
        PlayerData::ResetInstance();
        ModelData::ResetInstance();
        PlayerSkillData::ResetInstance();
        ModelData::Instance().InitDataFromText(kModelData, "Data/ModelData");
        PlayerSkillData::Instance().InitDataFromText(kPlayerSkillData, "Data/PlayerSkillData");
    }
    ~RunTables() {
        PlayerData::ResetInstance();
        ModelData::ResetInstance();
        PlayerSkillData::ResetInstance();
    }
    RunTables(const RunTables&) = delete;
    RunTables& operator=(const RunTables&) = delete;

  private:
    TempDir dir_;
};

}  // namespace hl::test
