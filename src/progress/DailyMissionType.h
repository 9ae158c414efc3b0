#pragma once
// What the daily missions count, as the daily-mission table names the kinds.
#include <optional>
#include <string_view>

namespace hl {

enum class DailyMissionType {
    KillZombie = 0,     // every enemy killed, bosses included
    KillBoss = 1,       // every boss killed
    LevelFinish = 2,    // a campaign level won
    UseProp = 3,        // an item button pressed in a run
    UpgradeWeapon = 4,  // a weapon upgraded or unlocked
    Score = 5,          // an endless run's score
};

inline constexpr const char* kDailyMissionTypeNames[] = {"KillZombie", "KillBoss",      "LevelFinish",
                                                         "UseProp",    "UpgradeWeapon", "Score"};

// The kind named exactly as in the table; nullopt for anything else.
inline std::optional<DailyMissionType> DailyMissionTypeFromName(std::string_view name) {
    for (int i = 0; i < 6; ++i)
        if (name == kDailyMissionTypeNames[i]) return static_cast<DailyMissionType>(i);
    return std::nullopt;
}

inline const char* DailyMissionTypeName(DailyMissionType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < 6 ? kDailyMissionTypeNames[i] : "?";
}

}  // namespace hl
