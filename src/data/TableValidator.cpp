#include "data/TableValidator.h"

#include "combat/PickupTemplateValidator.h"
#include "combat/WeaponData.h"
#include "core/RunSettings.h"
#include "frontend/HubTemplateValidator.h"

#include "data/AchievementData.h"
#include "data/BossDescData.h"
#include "data/GuideDescData.h"
#include "data/DailyMissionData.h"
#include "data/EnvironmentItemData.h"
#include "data/HitData.h"
#include "data/LevelContentValidator.h"
#include "data/LevelData.h"
#include "data/LevelRoadData.h"
#include "data/MissionContentValidator.h"
#include "data/MissionData.h"
#include "data/MissionReachValidator.h"
#include "data/ModelData.h"
#include "data/ObstacleData.h"
#include "data/PlayerSkillData.h"
#include "data/PropGroupData.h"
#include "data/PropItemData.h"
#include "data/RandomPhoneNumData.h"
#include "data/RewardData.h"
#include "data/RoadGroupData.h"
#include "data/SectionData.h"
#include "data/SignInData.h"
#include "data/WordRunDisplayData.h"
#include "data/ZombieGroupData.h"
#include "data/ZombieItemData.h"
#include "data/ZombieRoadData.h"

namespace hl {

namespace {

// A fresh object rather than Instance(), so the check sees the files as they are now.
template <typename Table>
void CheckTable(std::vector<std::string>& problems) {
    Table table;
    if (!table.IsLoaded()) {
        problems.push_back(table.GetLoadError());
        return;
    }
    table.Validate(problems);
}

}  // namespace

bool ValidateTables(std::vector<std::string>& problems) {
    const size_t before = problems.size();
    // One line per table class; a new table joins the check here.
    CheckTable<ModelData>(problems);
    CheckTable<PlayerSkillData>(problems);
    CheckTable<RewardData>(problems);
    CheckTable<LevelData>(problems);
    CheckTable<LevelRoadData>(problems);
    CheckTable<ZombieRoadData>(problems);
    CheckTable<EnvironmentItemData>(problems);
    CheckTable<SectionData>(problems);
    CheckTable<RoadGroupData>(problems);
    CheckTable<ZombieGroupData>(problems);
    CheckTable<PropGroupData>(problems);
    CheckTable<PropItemData>(problems);
    CheckTable<ObstacleData>(problems);
    CheckTable<ZombieItemData>(problems);
    CheckTable<BossDescData>(problems);
    CheckTable<WeaponData>(problems);
    CheckTable<WordRunDisplayData>(problems);
    CheckTable<RandomPhoneNumData>(problems);
    CheckTable<HitData>(problems);
    CheckTable<MissionData>(problems);
    CheckTable<SignInData>(problems);
    CheckTable<AchievementData>(problems);
    CheckTable<DailyMissionData>(problems);
    CheckTable<GuideDescData>(problems);
    // Across tables: ids, contents and templates of the levels, and the levels' missions.
    LevelContentValidator::Validate(problems);
    MissionContentValidator::Validate(problems);
    MissionReachValidator::Validate(problems);
    // The run-end settings document.
    RunSettings::Validate(problems);
    PickupTemplateValidator::Validate(problems);
    HubTemplateValidator::Validate(problems);
    return problems.size() == before;
}

}  // namespace hl
