/*
 * Turns an advert point into its name and sends it to the host as an event.
 */
#include "platform/host/ADInterface.h"

#include "platform/host/HostActivity.h"

#include <array>

namespace hl {

namespace {

// Indexed by the value of ADPointType, so the order must follow the enum; a new point needs its
// name here and a larger array size.
constexpr std::array<const char*, 19> kPointNames{
    "MainStart",          "MainEnd",           "Pause",
    "AppResume",          "MainBack",          "LevelGameFailed",
    "ClassicGameFinish",  "RebornStart",       "ShopStart",
    "RebornEnd",          "RebornClick",       "CharacterDetailStart",
    "CharacterDetailEnd", "WeaponDetailStart", "WeaponDetailEnd",
    "AchievementStart",   "AchievementEnd",    "DailyMissionStart",
    "DailyMissionEnd",
};

}  // namespace

std::string ADInterface::PointTypeName(ADPointType pointType) {
    // A negative value becomes a huge index, so one comparison covers both ends: 18 gives
    // "DailyMissionEnd", 19 gives "19".
    const auto i = static_cast<size_t>(pointType);
    return i < kPointNames.size() ? kPointNames[i] : std::to_string(static_cast<int>(pointType));
}

void ADInterface::SendPointType(ADPointType pointType) {
    HostActivity::Send("SendEvent", {"Advertisement", PointTypeName(pointType)});
}

}  // namespace hl
