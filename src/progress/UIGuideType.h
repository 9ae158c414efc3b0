/*
 * Converts tutorial steps to and from their names through one array whose positions are the enum
 * values. Value to name is an index, name to value a linear search.
 */
#pragma once
// The tutorial steps. Their names are also the keys of the save document's "UIGuide" object.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace hl {

// Each value must equal its name's position in kUIGuideTypeNames, because both conversions cast
// between the two. A new step goes at the end of both lists, and the array size grows with it.
enum class UIGuideType {
    Null = 0,
    LevelInfoGuide = 1,
    MainInterfaceUpgradeGuide = 2,
    MainInterfaceStartGameGuide = 3,
    CharaterDetailGuide = 4,
    GameRebornGuide = 5,
    GameEndingScoreNextGuide = 6,
    GameEndingScoreCloseGuide = 7,
    GamePlayerUIAttackGuide = 8,
    GamePlayerUILeftGuide = 9,
    GamePlayerUIRightGuide = 10,
    GamePlayerUIShowTextGuide = 11,
    LeftRoleGuide = 12,
    MainInterfaceWeaponGuide = 13,
    WeaponDetailSelectGuide = 14,
    WeaponDetailBuyGuide = 15,
    WeaponDetailUpgradeGuide = 16,
    ChangeUseWeaponGuide = 17,
    GamePlayerUIBulletGuide = 18,
};

inline constexpr std::array<std::string_view, 19> kUIGuideTypeNames = {
    "Null",
    "LevelInfoGuide",
    "MainInterfaceUpgradeGuide",
    "MainInterfaceStartGameGuide",
    "CharaterDetailGuide",
    "GameRebornGuide",
    "GameEndingScoreNextGuide",
    "GameEndingScoreCloseGuide",
    "GamePlayerUIAttackGuide",
    "GamePlayerUILeftGuide",
    "GamePlayerUIRightGuide",
    "GamePlayerUIShowTextGuide",
    "LeftRoleGuide",
    "MainInterfaceWeaponGuide",
    "WeaponDetailSelectGuide",
    "WeaponDetailBuyGuide",
    "WeaponDetailUpgradeGuide",
    "ChangeUseWeaponGuide",
    "GamePlayerUIBulletGuide",
};

// The step's name; a value outside the list gives its number as text.
inline std::string UIGuideTypeName(UIGuideType type) {
    // A negative value becomes a very large size_t, so one comparison refuses both ends of the
    // range: 25 comes back as "25".
    const auto i = static_cast<size_t>(type);
    return i < kUIGuideTypeNames.size() ? std::string(kUIGuideTypeNames[i])
                                        : std::to_string(static_cast<int>(type));
}

inline std::optional<UIGuideType> UIGuideTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kUIGuideTypeNames.size(); ++i) {
        // The match is exact, including letter case, so changing a spelling in the array stops
        // names saved under the old one from being found.
        if (kUIGuideTypeNames[i] == name) return static_cast<UIGuideType>(i);
    }
    return std::nullopt;
}

}  // namespace hl
