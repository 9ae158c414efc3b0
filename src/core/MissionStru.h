#pragma once
// One mission of the running level: its row, kind, progress and its row of the HUD's mission box.
#include "core/MissionType.h"

namespace hl {

class GameObject;
class UiLabel;

struct MissionStru {
    int missionId = 0;
    MissionType missionType = MissionType::KillCount;
    // False when the table names a kind that does not exist: such a mission is shown but never completes.
    bool knownType = true;
    float curCount = 0.0f;
    float maxCount = 0.0f;
    bool isComplete = false;
    UiLabel* descText = nullptr;
    UiLabel* countText = nullptr;
    GameObject* getSymbol = nullptr;
};

}  // namespace hl
