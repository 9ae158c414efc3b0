#pragma once
// The in-run mission box of a campaign level: the level's three missions with live counters. It learns
// about progress only from GameData's change events, ticks a mission off when its target is reached,
// counts the stars, and wins the level when the first mission is done. Health missions are judged at the
// moment of the win. The endless mode hides the box and sets nothing up.
//
// Counters read current "I" target ("12I30"); health reads in percent ("60%I50%").
#include "core/MissionStru.h"
#include "platform/engine/Component.h"

#include <string>
#include <vector>

namespace hl {

class GameObject;
class UiLabel;

class MissionBox : public Component {
  public:
    static constexpr int kRows = 3;

    // One entry per mission row of the box, found by name ("MissionRow1".."MissionRow3", each with
    // "descText", "countText" and "getSymbol").
    std::vector<UiLabel*> missionDescTextArr;
    std::vector<UiLabel*> missionCountTextArr;
    std::vector<GameObject*> getSymbolTranArr;

    int curLevel = 0;
    std::vector<MissionStru> missionList;
    MissionType firstMissionType = MissionType::KillCount;

    // Reads the selected level's missions and subscribes to the events their kinds need. Campaign only.
    void Init();

    // GameData's events.
    void KillCountChange(float value);
    void DistanceChange(float value);
    void KillBossCountChange(float value);
    void ScoreChange(float value);
    void HpChange(float value);
    void BadgeChange(float value);

    // The first mission of that kind, or nullptr.
    MissionStru* GetMissionStru(MissionType missionType);
    void SetMissionStruData(MissionStru& m);
    void SetCompleteMissionData(MissionStru& m);
    void CheckGameWin(MissionStru& m);

    // The counter text of a mission as it stands, into `out` (no allocation once `out` has grown).
    static void FormatCounter(const MissionStru& m, std::string& out);

    void Awake() override;
    void OnDestroy() override;

  private:
    void FindParts();
    void Progress(MissionType kind, float value);
    void ShowCounter(MissionStru& m);
    void Subscribe(MissionType kind);
    void Unsubscribe();

    std::string counterBuffer_;
    unsigned subscribed_ = 0;  // one bit per kind
    bool found_ = false;
};

}  // namespace hl
