#include "frontend/SceneChange.h"

#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/PublicSceneObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"

namespace hl {

bool SceneChange::EnsureLoadingPage() {
    if (LoadingPage::Instance) return true;
    GameObject* go = Templates::Instantiate("LoadingPage");
    if (!go) {
        Log::Error("scene change: the template 'LoadingPage' is missing; the scene cannot change");
        return false;
    }
    auto* page = go->GetComponentInChildren<LoadingPage>(true);
    if (!page) {
        Log::Error("scene change: the template 'LoadingPage' has no LoadingPage; the scene cannot change");
        GameObject::Destroy(go);
        return false;
    }
    // Kept across scenes like the page of a first start, but without that start's bar: the caller's
    // scene change is what the page shows next.
    LoadingPage::Instance = page;
    GameObject::DontDestroyOnLoad(go);
    PublicSceneObject::Instance().Init();
    go->SetActive(false);
    return true;
}

bool SceneChange::Load(SceneType scene) {
    if (!EnsureLoadingPage()) return false;
    GlobalConst::SceneName = scene;
    LoadingPage::Instance->LoadScene();
    return true;
}

}  // namespace hl
