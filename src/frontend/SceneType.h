#pragma once
// The two scenes a scene change can go to; the scene to load is the value's name.
#include <string>

namespace hl {

enum class SceneType { UIScene = 0, GameScene = 1 };

inline std::string SceneTypeName(SceneType type) {
    return type == SceneType::GameScene ? "GameScene" : "UIScene";
}

// The name the engine registers the scene under (and `--scene` takes).
inline std::string SceneEngineName(SceneType type) {
    return type == SceneType::GameScene ? "game" : "menu";
}

}  // namespace hl
