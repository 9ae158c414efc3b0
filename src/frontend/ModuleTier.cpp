#include "frontend/ModuleTier.h"

namespace hl {

ModuleTier ModuleTier::Of(UISceneModuleType type) {
    using T = UISceneModuleType;
    switch (type) {
        case T::PropertyDisplay:
            return {ModuleTierKind::Overlay, std::nullopt, std::nullopt, std::nullopt, false, true};
        case T::LevelInfo:
        case T::SignIn:
        case T::DailyMission:
        case T::GamePause:
        case T::GameReborn:
        case T::GameEndingScore:
            return {ModuleTierKind::FirstDialog, EventLayer::FirstDialog, 11, 20, true, false};
        case T::CharacterDetail:
        case T::WeaponDetail:
        case T::Achievement:
        case T::SignInReward:
        // The stamina and lock notices open over a first dialog (the pause menu, the level information).
        case T::Strength:
        case T::LockTip:
        // The settings and the shop are drawn on layer 12 and must answer there.
        case T::Setting:
        case T::Shop:
            return {ModuleTierKind::SecondDialog, EventLayer::SecondDialog, 12, 40, true, false};
        case T::ZorvanZhaohuan:
        case T::DailyMissionReward:
            return {ModuleTierKind::ThirdDialog, EventLayer::ThirdDialog, 13, 60, true, false};
        case T::HintInGame:
            return {ModuleTierKind::None, EventLayer::Nothing, std::nullopt, std::nullopt, false, true};
        case T::GameResume:
            return {ModuleTierKind::None, EventLayer::Nothing, std::nullopt, std::nullopt, false, false};
        case T::UIGuide: return {ModuleTierKind::Guide, EventLayer::Guide, 14, 80, true, false};
        default:
            // The base screens and every module the game does not place in a tier.
            return {ModuleTierKind::Base, EventLayer::UI, std::nullopt, 0, false, false};
    }
}

MaskSprites MaskSprites::For(UISceneModuleType type) {
    using T = UISceneModuleType;
    // The default's blurred choice has a visible effect only for tiers that show the mask.
    switch (type) {
        case T::ZorvanZhaohuan:
        case T::GamePause:
        case T::GameReborn: return {true, false};
        case T::SignInReward:
        case T::UIGuide: return {true, true};
        default: return {false, true};
    }
}

}  // namespace hl
