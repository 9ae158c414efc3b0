#pragma once
// The menu scene's module manager: builds the menu screens, keeps the front-screen chain, and opens
// the screens a scene change asked for when the scene arrives.
#include "frontend/ModuleManager.h"

namespace hl {

class UIManager : public ModuleManager {
  public:
    static inline UIManager* Instance = nullptr;

    // The loading page hands the scene over: the currency bar and the hub, then what the scene change
    // asked for (GlobalConst::ShowModuleType), then the menu music.
    void ArriveInScene();
    // The screen the arrival opens for `wanted`: the level map when the wanted one was not built.
    UISceneModuleType ArrivalModule(UISceneModuleType wanted) const;
    // Whether arriving at the hub opens today's sign-in: not yet dealt with, and past the first level.
    static bool SignInOnArrival(bool isSignIn, int challengeLevel);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace hl
