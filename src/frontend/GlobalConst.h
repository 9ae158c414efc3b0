#pragma once
// State that crosses scene changes: where a scene change goes, the module to open on arrival in the
// menus and the two ready flags the loading page waits for before it hands a scene over.
#include "frontend/SceneType.h"
#include "frontend/UISceneModuleType.h"

#include <glm/glm.hpp>

namespace hl {

class GlobalConst {
  public:
    static inline bool FirstIn = true;  // no scene has started yet
    static inline bool IsSignIn = false;
    static inline UISceneModuleType ShowModuleType = UISceneModuleType::MainInterface;
    static inline SceneType SceneName = SceneType::UIScene;
    static inline float PlayTime = 0.4f;  // seconds of the detail screens' panel animations

    // Off-screen parking places of panels.
    static inline const glm::vec3 ShowPos{0.0f, 0.0f, 0.0f};
    static inline const glm::vec3 LeftHidePos{-1000.0f, 0.0f, 0.0f};
    static inline const glm::vec3 RightHidePos{1000.0f, 0.0f, 0.0f};
    static inline const glm::vec3 TopHidePos{0.0f, 1000.0f, 0.0f};
    static inline const glm::vec3 BottomHidePos{0.0f, -1000.0f, 0.0f};

    static inline bool IsReady = false;    // the scene's game logic is ready
    static inline bool IsUIReady = false;  // the scene's first modules exist

    static constexpr int UnlockWujinLevel = 7;

    // The passed level is exactly the endless unlock level: the result screen announces the unlock once.
    static bool IsUnlockWujinLevel();
    // The tutorial's enable conditions, read from the save data.
    static bool StartGameGuideEnabled();
    static bool CharaterDetailGuideEnabled();
    static bool LeftRoleGuideEnabled();
    static bool WeaponDetailGuideEnabled();

    // Back to the values of a fresh process (tests).
    static void ResetForTests() {
        FirstIn = true;
        IsSignIn = false;
        ShowModuleType = UISceneModuleType::MainInterface;
        SceneName = SceneType::UIScene;
        PlayTime = 0.4f;
        IsReady = false;
        IsUIReady = false;
    }
};

}  // namespace hl
