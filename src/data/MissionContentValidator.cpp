/*
 * Checks the mission list of the level table against the mission table. Both are loaded on entry,
 * and nothing is checked unless both loads succeed. A level whose list is too short still has the
 * missions it does name looked up.
 */
#include "data/MissionContentValidator.h"

#include "data/ConvertTool.h"
#include "data/LevelData.h"
#include "data/MissionData.h"

namespace hl {

namespace {

// A minimum, not an exact count: four missions pass, two are reported.
constexpr size_t kMissionsPerLevel = 3;

}  // namespace

void MissionContentValidator::Validate(std::vector<std::string>& problems) {
    LevelData levels;
    MissionData missions;
    if (!levels.IsLoaded() || !missions.IsLoaded()) return;
    for (const std::string& id : levels.GetRowIds()) {
        const std::string where = levels.GetFileName() + " row " + id + ", column MissionIdList";
        const std::string cell = levels.GetProperty("MissionIdList", id);
        const std::vector<std::string> pieces = cell.empty() ? std::vector<std::string>{} : ConvertTool::Split(cell, '|');
        if (pieces.size() < kMissionsPerLevel) {
            problems.push_back(where + ": " + std::to_string(pieces.size()) + " missions; a level needs " +
                               std::to_string(kMissionsPerLevel));
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            int missionId = 0;
            if (!ConvertTool::TryParse(pieces[i], missionId)) continue;  // the column check reports it
            if (!missions.HasMission(missionId)) {
                problems.push_back(where + ": mission " + pieces[i] + " is not a row of " + missions.GetFileName());
                continue;
            }
            // An unknown mission kind reads as nullopt, which equals no MissionType, so it raises
            // nothing here; the kind column has its own check in MissionData.
            if (i == 0 && MissionTypeFromName(missions.GetProperty("MissionType", missionId)) == MissionType::WinHp) {
                problems.push_back(where + ": the first mission " + pieces[i] +
                                   " is a WinHp mission, which is judged only at a win and cannot win the level");
            }
        }
    }
}

}  // namespace hl
