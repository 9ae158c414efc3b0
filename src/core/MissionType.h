#pragma once
// The kinds of in-level missions, as the mission table names them.
#include <optional>
#include <string_view>

namespace hl {

enum class MissionType {
    KillCount = 0,
    Distance = 1,
    KillBossCount = 2,
    Score = 3,
    WinHp = 4,  // health left as a fraction of the maximum, judged at the win
    CollectBadge = 5,
};

// The kind named exactly (case and all) as in the table; nullopt for anything else.
std::optional<MissionType> MissionTypeFromName(std::string_view name);
const char* MissionTypeName(MissionType type);

}  // namespace hl
