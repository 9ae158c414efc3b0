#pragma once
// Every menu and in-game screen ("module"), by the number the game keeps for it; a module's template is
// found under the value's name.
#include <optional>
#include <string_view>

namespace hl {

enum class UISceneModuleType {
    MainInterface = 0,
    LevelSelect = 1,
    PropertyDisplay = 2,
    Activity = 3,
    CharacterDetail = 4,
    WeaponDetail = 5,
    Shop = 6,
    Strength = 7,
    LevelInfo = 8,
    PlayerSkill = 9,
    Setting = 16,
    ZorvanZhaohuan = 17,
    LockTip = 18,
    Complain = 21,
    Turnplate = 22,
    ConvertCenter = 23,
    SignIn = 24,
    Achievement = 27,
    DayTask = 28,
    DailyMission = 29,
    SmashEgg = 31,
    ExchangeActivity = 32,
    HuaFeiDisplay = 33,
    HistoricHuaFeiDisplay = 34,
    PhoneNumberInput = 35,
    SignInReward = 37,
    TurnplateAward = 39,
    DailyMissionReward = 40,
    AwardItemBox = 41,
    GamePlayerUI = 46,
    GamePause = 47,
    GameReborn = 48,
    GameEndingScore = 49,
    HintInGame = 51,
    GameResume = 52,
    UIGuide = 55,
};

// The value's name, which is also the name of the module's template ("MainInterface").
std::string_view UISceneModuleTypeName(UISceneModuleType type);
// The value named so; empty for a name that is none of them.
std::optional<UISceneModuleType> UISceneModuleTypeFromName(std::string_view name);

}  // namespace hl
