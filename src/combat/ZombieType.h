#pragma once
// The enemy kinds. The names are what ZombieItemData's MonType column holds; the values are the row ids
// of BossDescData for the bosses.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace hl {

enum class ZombieType {
    minotaur = 1,
    mummy = 2,
    skull = 3,
    spider = 4,
    vortBoss = 5,
    pigHead = 6,
    zombie = 7,
    grelkBoss = 8,
    quillonBoss = 9,
    dravBoss = 10,
    snarlBoss = 11,
    obsidrakBoss = 12,
};

inline constexpr std::array<std::pair<ZombieType, std::string_view>, 12> kZombieTypeNames{{
    {ZombieType::minotaur, "minotaur"},
    {ZombieType::mummy, "mummy"},
    {ZombieType::skull, "skull"},
    {ZombieType::spider, "spider"},
    {ZombieType::vortBoss, "vortBoss"},
    {ZombieType::pigHead, "pigHead"},
    {ZombieType::zombie, "zombie"},
    {ZombieType::grelkBoss, "grelkBoss"},
    {ZombieType::quillonBoss, "quillonBoss"},
    {ZombieType::dravBoss, "dravBoss"},
    {ZombieType::snarlBoss, "snarlBoss"},
    {ZombieType::obsidrakBoss, "obsidrakBoss"},
}};

// The name of a kind; a value outside the list gives its number, so a log line still says what it was.
inline std::string ZombieTypeName(ZombieType type) {
    for (const auto& [value, name] : kZombieTypeNames) {
        if (value == type) return std::string(name);
    }
    return std::to_string(static_cast<int>(type));
}

// The kind with exactly this name (case-sensitive, as the table writes it); nullopt for any other text.
inline std::optional<ZombieType> ZombieTypeFromName(std::string_view name) {
    for (const auto& [value, name_] : kZombieTypeNames) {
        if (name_ == name) return value;
    }
    return std::nullopt;
}

// Bosses are the kinds whose name says so.
inline bool IsBossType(ZombieType type) {
    return ZombieTypeName(type).find("Boss") != std::string::npos;
}

}  // namespace hl
