/*
 * Builds a scene's screens from a list in its template and keeps track of which one is in front.
 * StartScene launches CreateModules, which runs one step of createOrder per frame; RunStep spawns
 * a box, files it by type and initialises it, or sets a ready flag the loading page waits for.
 * ShowModule and HideModule then move curBoxType along the chain of preBoxType links. Each such
 * move goes through ApplyLayerAndMask, so touch layer and mask follow the front screen.
 */
#include "frontend/ModuleManager.h"

#include "frontend/EventLayerController.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/ModuleTier.h"
#include "frontend/PublicSceneObject.h"
#include "frontend/TranslucentUIMaskManager.h"
#include "frontend/UIBoxBase.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "platform/ui/UiInputRouter.h"

namespace hl {

namespace {
constexpr const char* kMaskTemplate = "TranslucentUIMask";
constexpr float kMaskFadeTime = 0.4f;
}  // namespace

void ModuleManager::Load(const Fields& fields) {
    // A missing object leaves that canvas null instead of failing the load.
    auto node = [&](const char* key) -> Transform* {
        GameObject* go = fields.GetObject(key);
        return go ? go->transform() : nullptr;
    };
    UICanvas = node("UICanvas");
    FirstCanvas = node("FirstCanvas");
    SecondCanvas = node("SecondCanvas");
    ThirdCanvas = node("ThirdCanvas");
    const auto* order = fields.Raw("createOrder");
    if (!order) return;
    if (!order->is_array()) {
        fields.Error("createOrder", "must be a list of steps");
        return;
    }
    // The list from the template replaces the current one; when the key is absent or not a list,
    // the old order stays.
    createOrder.clear();
    for (const auto& step : *order) {
        CreateStep s;
        if (step.is_string() && step.get<std::string>() == "IsReady") {
            s.setReady = true;
        } else if (step.is_string() && step.get<std::string>() == "IsUIReady") {
            s.setUIReady = true;
        } else if (step.is_array() && step.size() == 2 && step[0].is_string() && step[1].is_string()) {
            s.templateName = step[0].get<std::string>();
            s.parent = step[1].get<std::string>();
        } else {
            // A malformed step is reported and left out, while the steps around it keep their
            // order.
            fields.Error("createOrder", "a step is [\"Template\", \"Canvas\"], \"IsReady\" or \"IsUIReady\": " +
                                            step.dump());
            continue;
        }
        createOrder.push_back(std::move(s));
    }
}

void ModuleManager::OnEnable() {
    PublicSceneObject& pso = PublicSceneObject::Instance();
    // Handlers of an earlier manager are dropped first, so one press of the back key does not
    // reach two managers.
    pso.ClearAndroidBackKeyEvent();
    pso.AndroidBackKeyEvent.Add(this, &ModuleManager::AndroidBackOnClick);
}

void ModuleManager::OnDisable() {
    // Instance() would build the object anew if it were already gone, so its existence is checked
    // first.
    if (PublicSceneObject::HasInstance()) PublicSceneObject::Instance().AndroidBackKeyEvent.Remove(this, &ModuleManager::AndroidBackOnClick);
}

void ModuleManager::StartScene(SceneType scene) {
    // The settings and loading page objects are made once per process; later scene changes find
    // FirstIn false and skip this block.
    if (GlobalConst::FirstIn) {
        GlobalConst::FirstIn = false;
        if (GameObject* settings = Templates::Instantiate("PlatformSetting")) settings->SetActive(true);
        else Log::Error("module manager: the template 'PlatformSetting' is missing");
        if (GameObject* page = Templates::Instantiate("LoadingPage")) {
            // Set before InitScene, which puts the scene name in its loading event.
            GlobalConst::SceneName = scene;
            if (auto* loading = page->GetComponentInChildren<LoadingPage>(true)) loading->InitScene();
            else Log::Error("module manager: the template 'LoadingPage' has no LoadingPage");
        } else {
            Log::Error("module manager: the template 'LoadingPage' is missing");
        }
    }
    spUIModules = PoolManager::Get("UIModulesPool");
    // The routine waits a frame before its first step, so the event layer below is initialised
    // before any module is built.
    StartRoutine(CreateModules());
    if (EventLayerController::Instance) EventLayerController::Instance->Init();
    else Log::Error("module manager: the scene has no EventLayerController");
    UiInputRouter::multiTouchEnabled = scene == SceneType::GameScene;
}

// An unknown name is logged and falls back to the manager's own node, so the box is still created.
Transform* ModuleManager::ParentNode(const std::string& name) {
    if (name == "UICanvas") return UICanvas;
    if (name == "FirstCanvas") return FirstCanvas;
    if (name == "SecondCanvas") return SecondCanvas;
    if (name == "ThirdCanvas") return ThirdCanvas;
    if (name == "Manager") return transform();
    Log::Error("module manager: unknown parent '{}' in the creation order", name);
    return transform();
}

GameObject* ModuleManager::CreateUIBox(const std::string& name, Transform* parent) {
    // The pool is fetched on demand, which lets boxes be created before StartScene has run.
    if (!spUIModules) spUIModules = PoolManager::Get("UIModulesPool");
    GameObject* go = spUIModules->Spawn(name, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    if (!go) return nullptr;
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(glm::vec3(0.0f));
    // Boxes start hidden; a module becomes visible through its own Show.
    go->SetActive(false);
    return go;
}

// The position of a flag in the list matters: it is raised when its step is reached, so whatever
// the loading page must wait for belongs before it.
void ModuleManager::RunStep(const CreateStep& step) {
    if (step.setReady) GlobalConst::IsReady = true;
    if (step.setUIReady) GlobalConst::IsUIReady = true;
    if (step.templateName.empty()) return;
    // A step without a template is skipped, so the order may list screens that do not exist and
    // the flags after them are still reached.
    if (!Templates::Has(step.templateName)) {
        Log::Info("module manager: no template '{}' yet; skipped", step.templateName);
        return;
    }
    GameObject* go = CreateUIBox(step.templateName, ParentNode(step.parent));
    if (!go) return;
    // The mask is kept apart from the modules: it is not entered in modules_ or created_, and its
    // Init makes it reachable for ApplyLayerAndMask.
    if (step.templateName == kMaskTemplate) {
        maskTransform = go->transform();
        if (auto* mask = go->GetComponent<TranslucentUIMaskManager>()) mask->Init();
        else Log::Error("module manager: '{}' has no TranslucentUIMaskManager", step.templateName);
        return;
    }
    // Called before the type check so that a part with no module type, such as GameUIManager's
    // DialogBox, is reported too.
    OnModuleCreated(step.templateName, go);
    const auto type = UISceneModuleTypeFromName(step.templateName);
    if (!type) return;  // scene parts that are not modules (the in-run dialog box)
    auto* box = go->GetComponent<UIBoxBase>();
    if (!box) {
        Log::Error("module manager: the template '{}' has no UIBoxBase; it stays hidden", step.templateName);
        return;
    }
    // Filed before Init, so a lookup made during Init already finds the box. A type listed twice
    // keeps the later box here but appears twice in created_.
    modules_[*type] = box;
    created_.push_back(*type);
    box->Init();
}

Routine ModuleManager::CreateModules() {
    for (size_t i = 0; i < createOrder.size(); ++i) {
        co_await NextFrame();
        RunStep(createOrder[i]);
    }
    creationDone_ = true;
}

void ModuleManager::CreateAllNow() {
    // Stops the frame-by-frame creation first; otherwise it would go on and build the same steps
    // again.
    StopAllRoutines();
    for (const auto& step : createOrder) RunStep(step);
    creationDone_ = true;
}

UIBoxBase* ModuleManager::Module(UISceneModuleType type) const {
    auto it = modules_.find(type);
    return it == modules_.end() ? nullptr : it->second;
}

Transform* ModuleManager::ModuleTransform(UISceneModuleType type) const {
    UIBoxBase* box = Module(type);
    return box ? box->transform() : nullptr;
}

void ModuleManager::ApplyLayerAndMask(UISceneModuleType type) {
    // The HUD takes the arrow keys for the hero; every other front screen moves a focus with them.
    UiInputRouter::keyboardNavigationEnabled = type != UISceneModuleType::GamePlayerUI;
    if (EventLayerController::Instance) EventLayerController::Instance->SetEventLayer(type);
    if (TranslucentUIMaskManager::Instance) TranslucentUIMaskManager::Instance->Show(type, kMaskFadeTime);
}

// Opening LevelInfo over MainInterface stores MainInterface in LevelInfo's preBoxType and makes
// LevelInfo current; hiding it restores MainInterface. PropertyDisplay is shown outside this
// chain. If the module has not been built, the current type, layer and mask still change, but
// nothing is shown.
void ModuleManager::ShowModule(UISceneModuleType boxType) {
    if (boxType == UISceneModuleType::PropertyDisplay) {
        if (UIBoxBase* overlay = Module(boxType)) overlay->Show();
        return;
    }
    UIBoxBase* box = Module(boxType);
    if (box) box->preBoxType = curBoxType;
    curBoxType = boxType;
    ApplyLayerAndMask(curBoxType);
    if (box) box->Show();
}

void ModuleManager::HideModule(UISceneModuleType boxType) {
    if (boxType == UISceneModuleType::PropertyDisplay) {
        // The overlay's Hide reaches here too; it changes nothing in the chain.
        return;
    }
    // The link is read from the box being hidden, not from the current one, so modules have to be
    // hidden in the reverse of the order they were shown. An unbuilt module leaves the current
    // type alone.
    if (UIBoxBase* box = Module(boxType)) curBoxType = box->preBoxType;
    ApplyLayerAndMask(curBoxType);
}

void ModuleManager::AndroidBackOnClick() {
    // The front module decides what back means; with no box built for the current type the key
    // does nothing.
    if (UIBoxBase* box = Module(curBoxType)) box->Back();
}

}  // namespace hl
