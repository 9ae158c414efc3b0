/*
 * Converts screen types to names and back through one table, so the two directions agree. Both
 * functions scan it from the front and return the first match; the names are views of string
 * literals and stay valid for the whole run.
 */
#include "frontend/UISceneModuleType.h"

#include <array>
#include <utility>

namespace hl {

namespace {
// The enum's numbers have gaps (9 is followed by 16), so each row carries its value instead of
// relying on its index. Keep the size equal to the number of rows: a larger one adds rows of value
// 0 with an empty name, and an empty name would then be read as MainInterface.
constexpr std::array<std::pair<UISceneModuleType, std::string_view>, 36> kModuleNames = {{
    {UISceneModuleType::MainInterface, "MainInterface"},
    {UISceneModuleType::LevelSelect, "LevelSelect"},
    {UISceneModuleType::PropertyDisplay, "PropertyDisplay"},
    {UISceneModuleType::Activity, "Activity"},
    {UISceneModuleType::CharacterDetail, "CharacterDetail"},
    {UISceneModuleType::WeaponDetail, "WeaponDetail"},
    {UISceneModuleType::Shop, "Shop"},
    {UISceneModuleType::Strength, "Strength"},
    {UISceneModuleType::LevelInfo, "LevelInfo"},
    {UISceneModuleType::PlayerSkill, "PlayerSkill"},
    {UISceneModuleType::Setting, "Setting"},
    {UISceneModuleType::ZorvanZhaohuan, "ZorvanZhaohuan"},
    {UISceneModuleType::LockTip, "LockTip"},
    {UISceneModuleType::Complain, "Complain"},
    {UISceneModuleType::Turnplate, "Turnplate"},
    {UISceneModuleType::ConvertCenter, "ConvertCenter"},
    {UISceneModuleType::SignIn, "SignIn"},
    {UISceneModuleType::Achievement, "Achievement"},
    {UISceneModuleType::DayTask, "DayTask"},
    {UISceneModuleType::DailyMission, "DailyMission"},
    {UISceneModuleType::SmashEgg, "SmashEgg"},
    {UISceneModuleType::ExchangeActivity, "ExchangeActivity"},
    {UISceneModuleType::HuaFeiDisplay, "HuaFeiDisplay"},
    {UISceneModuleType::HistoricHuaFeiDisplay, "HistoricHuaFeiDisplay"},
    {UISceneModuleType::PhoneNumberInput, "PhoneNumberInput"},
    {UISceneModuleType::SignInReward, "SignInReward"},
    {UISceneModuleType::TurnplateAward, "TurnplateAward"},
    {UISceneModuleType::DailyMissionReward, "DailyMissionReward"},
    {UISceneModuleType::AwardItemBox, "AwardItemBox"},
    {UISceneModuleType::GamePlayerUI, "GamePlayerUI"},
    {UISceneModuleType::GamePause, "GamePause"},
    {UISceneModuleType::GameReborn, "GameReborn"},
    {UISceneModuleType::GameEndingScore, "GameEndingScore"},
    {UISceneModuleType::HintInGame, "HintInGame"},
    {UISceneModuleType::GameResume, "GameResume"},
    {UISceneModuleType::UIGuide, "UIGuide"},
}};
}  // namespace

std::string_view UISceneModuleTypeName(UISceneModuleType type) {
    for (const auto& [value, name] : kModuleNames)
        if (value == type) return name;
    // Reached by a number without a row, such as 10 cast to the enum. No row has this text, so
    // converting it back gives an empty result.
    return "Unknown";
}

// The match is exact, case included: "shop" does not find Shop.
std::optional<UISceneModuleType> UISceneModuleTypeFromName(std::string_view name) {
    for (const auto& [value, text] : kModuleNames)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace hl
