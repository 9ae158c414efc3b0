#include "data/TableValidator.h"

#include "combat/PickupTemplateValidator.h"
#include "combat/WeaponData.h"
#include "core/RunSettings.h"
#include "frontend/HubTemplateValidator.h"
#include "progress/DefaultSaveValidator.h"

#include "data/AchievementData.h"
#include "data/AssetNameValidator.h"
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
void ValidateTable(std::vector<std::string>& problems) {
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
    ValidateTable<ModelData>(problems);
    ValidateTable<PlayerSkillData>(problems);
    ValidateTable<RewardData>(problems);
    ValidateTable<LevelData>(problems);
    ValidateTable<LevelRoadData>(problems);
    ValidateTable<ZombieRoadData>(problems);
    ValidateTable<EnvironmentItemData>(problems);
    ValidateTable<SectionData>(problems);
    ValidateTable<RoadGroupData>(problems);
    ValidateTable<ZombieGroupData>(problems);
    ValidateTable<PropGroupData>(problems);
    ValidateTable<PropItemData>(problems);
    ValidateTable<ObstacleData>(problems);
    ValidateTable<ZombieItemData>(problems);
    ValidateTable<BossDescData>(problems);
    ValidateTable<WeaponData>(problems);
    ValidateTable<WordRunDisplayData>(problems);
    ValidateTable<RandomPhoneNumData>(problems);
    ValidateTable<HitData>(problems);
    ValidateTable<MissionData>(problems);
    ValidateTable<SignInData>(problems);
    ValidateTable<AchievementData>(problems);
    ValidateTable<DailyMissionData>(problems);
    ValidateTable<GuideDescData>(problems);
    // Across tables: ids, contents and templates of the levels, and the levels' missions.
    LevelContentValidator::Validate(problems);
    MissionContentValidator::Validate(problems);
    MissionReachValidator::Validate(problems);
    // The run-end settings document and the new player's starting data.
    RunSettings::Validate(problems);
    DefaultSaveValidator::Validate(problems);
    PickupTemplateValidator::Validate(problems);
    HubTemplateValidator::Validate(problems);
    // Art and sound names of the tables and templates, and the sounds' recipes.
    AssetNameValidator::Validate(problems);
    return problems.size() == before;
}

}  // namespace hl
