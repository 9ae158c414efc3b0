/*
 * Brings up the menu scene's first screens and keeps the scene's shared manager pointer. Start
 * enters the UI scene; ArriveInScene shows the property display and main interface, then whatever
 * GlobalConst::ShowModuleType asks for, once ArrivalModule has checked it against the scene's
 * modules and the player's current level. Background music starts last, when an audio manager
 * exists.
 */
#include "frontend/UIManager.h"

#include "frontend/GlobalConst.h"
#include "frontend/LevelInfoControllor.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Log.h"
#include "progress/PlayerData.h"

namespace hl {

void UIManager::Awake() {
    Instance = this;
}

// The check keeps a manager destroyed late from clearing the pointer of one that has since
// replaced it.
void UIManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIManager::Start() {
    StartScene(SceneType::UIScene);
}

// With no sign-in yet, level 1 gives false and level 2 gives true, so a player still on the first
// level is not prompted.
bool UIManager::SignInOnArrival(bool isSignIn, int challengeLevel) {
    return !isSignIn && challengeLevel > 1;
}

UISceneModuleType UIManager::ArrivalModule(UISceneModuleType wanted) const {
    // A screen the scene cannot show leaves the player on the level map rather than on nothing.
    using T = UISceneModuleType;
    const bool shownOnArrival =
        wanted == T::MainInterface || wanted == T::LevelSelect || wanted == T::LevelInfo || wanted == T::LockTip;
    // After the last level there is no information to show: the map, with every level it has.
    if (wanted == T::LevelInfo && Module(wanted) &&
        !LevelInfoControllor::IsPlayable(PlayerData::Instance().GetCurrentChallengeLevel()) &&
        Module(T::LevelSelect)) {
        Log::Info("menu scene: level {} cannot be played; opening the level map",
                  PlayerData::Instance().GetCurrentChallengeLevel());
        return T::LevelSelect;
    }
    // A type outside the four above passes through unchanged and ends in ArriveInScene's default
    // case, leaving just the main interface. Without a LevelSelect module there is no fallback, so
    // the result may still name an absent module.
    if (!shownOnArrival || Module(wanted) || wanted == T::LevelSelect || !Module(T::LevelSelect)) return wanted;
    Log::Warning("menu scene: no module '{}' to arrive at; opening the level map", UISceneModuleTypeName(wanted));
    return T::LevelSelect;
}

void UIManager::ArriveInScene() {
    using T = UISceneModuleType;
    ShowModule(T::PropertyDisplay);
    ShowModule(T::MainInterface);
    const T arrival = ArrivalModule(GlobalConst::ShowModuleType);
    if (arrival == T::LevelSelect || arrival == T::LevelInfo) {
        if (LevelInfoControllor::Instance)
            LevelInfoControllor::Instance->PresetModelIndex(PlayerData::Instance().GetSelectedModel());
    }
    switch (arrival) {
        case T::MainInterface:
            if (SignInOnArrival(GlobalConst::IsSignIn, PlayerData::Instance().GetCurrentChallengeLevel()))
                ShowModule(T::SignIn);
            break;
        case T::LevelSelect: ShowModule(T::LevelSelect); break;
        case T::LevelInfo:
            ShowModule(T::LevelSelect);
            // The level data is set before the LevelInfo screen is shown.
            if (LevelInfoControllor::Instance)
                LevelInfoControllor::Instance->InitData(PlayerData::Instance().GetCurrentChallengeLevel());
            ShowModule(T::LevelInfo);
            break;
        case T::LockTip: ShowModule(T::LockTip); break;
        default: break;
    }
    if (AudioManger::HasInstance()) AudioManger::Instance().PlayMusic(MusicName::UIBackground);
}

}  // namespace hl
