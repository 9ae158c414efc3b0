#pragma once
// Advert points: moments the host may use to show an advert (a screen opening or closing, a revive).
#include <string>

namespace hl {

enum class ADPointType {
    MainStart = 0,
    MainEnd = 1,
    Pause = 2,
    AppResume = 3,
    MainBack = 4,
    LevelGameFailed = 5,
    ClassicGameFinish = 6,
    RebornStart = 7,
    ShopStart = 8,
    RebornEnd = 9,
    RebornClick = 10,
    CharacterDetailStart = 11,
    CharacterDetailEnd = 12,
    WeaponDetailStart = 13,
    WeaponDetailEnd = 14,
    AchievementStart = 15,
    AchievementEnd = 16,
    DailyMissionStart = 17,
    DailyMissionEnd = 18,
};

class ADInterface {
  public:
    static std::string PointTypeName(ADPointType pointType);  // a value outside the list gives its number
    // Reported to the host as the analytics event "Advertisement" with the point's name.
    static void SendPointType(ADPointType pointType);
};

}  // namespace hl
