/*
 * Puts up the menu screens when the scene arrives, in an order that leaves the requested one in
 * front of the hub. Requests without a case of their own end at the hub.
 */
#include "frontend/UIManager.h"

#include "frontend/GlobalConst.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Log.h"
#include "progress/PlayerData.h"

namespace hl {

void UIManager::Awake() {
    Instance = this;
}

void UIManager::OnDestroy() {
    // The check keeps an old manager from clearing the pointer of one that has already replaced
    // it.
    if (Instance == this) Instance = nullptr;
}

void UIManager::Start() {
    StartScene(SceneType::UIScene);
}

bool UIManager::SignInOnArrival(bool isSignIn, int challengeLevel) {
    return !isSignIn && challengeLevel > 1;
}

void UIManager::ArriveInScene() {
    using T = UISceneModuleType;
    ShowModule(T::PropertyDisplay);
    ShowModule(T::MainInterface);
    switch (GlobalConst::ShowModuleType) {
        case T::MainInterface:
            if (SignInOnArrival(GlobalConst::IsSignIn, PlayerData::Instance().GetCurrentChallengeLevel()))
                ShowModule(T::SignIn);
            break;
        case T::LevelSelect: ShowModule(T::LevelSelect); break;
        case T::LevelInfo:
            // Shown first so that the level list, not the hub, is the screen before LevelInfo.
            ShowModule(T::LevelSelect);
            ShowModule(T::LevelInfo);
            break;
        case T::LockTip: ShowModule(T::LockTip); break;
        default: break;
    }
    if (AudioManger::HasInstance()) AudioManger::Instance().PlayMusic(MusicName::UIBackground);
}

}  // namespace hl
