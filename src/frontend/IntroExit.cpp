/*
 * Records UIScene as the current scene name, then asks the engine to load it and logs an error on
 * refusal.
 */
#include "frontend/IntroExit.h"

#include "frontend/GlobalConst.h"
#include "frontend/SceneType.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace hl {

void IntroExit::ToMenu() {
    GlobalConst::SceneName = SceneType::UIScene;
    const std::string name = SceneEngineName(SceneType::UIScene);
    if (!Engine::Get().LoadScene(name)) Log::Error("intro: no scene '{}' to go on to", name);
}

}  // namespace hl
