#include "core/MissionType.h"

namespace hl {

namespace {

constexpr const char* kNames[] = {"KillCount", "Distance", "KillBossCount", "Score", "WinHp", "CollectBadge"};

}  // namespace

std::optional<MissionType> MissionTypeFromName(std::string_view name) {
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i) {
        if (name == kNames[i]) return static_cast<MissionType>(i);
    }
    return std::nullopt;
}

const char* MissionTypeName(MissionType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "?";
}

}  // namespace hl
