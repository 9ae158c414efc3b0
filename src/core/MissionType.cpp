/*
 * Translates between mission kinds and their names through one array indexed by enum value.
 */
#include "core/MissionType.h"

namespace hl {

namespace {

// Order must follow the enum's values: index 3 is both "Score" and MissionType::Score, and a swap
// would misread both ways.
constexpr const char* kMissionTypeNames[] = {"KillCount", "Distance", "KillBossCount", "Score", "WinHp", "CollectBadge"};

}  // namespace

std::optional<MissionType> MissionTypeFromName(std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(kMissionTypeNames)); ++i) {
        if (name == kMissionTypeNames[i]) return static_cast<MissionType>(i);
    }
    return std::nullopt;
}

const char* MissionTypeName(MissionType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(std::size(kMissionTypeNames)) ? kMissionTypeNames[i] : "?";
}

}  // namespace hl
