/*
 * Writes a snapshot of the front end into the report from the live manager, the ready flags and
 * the loading page. It only reads state, so it can run at any point of a scene change.
 */
#include "frontend/ModuleReport.h"

#include "frontend/GameUIManager.h"
#include "frontend/GlobalConst.h"
#include "frontend/LoadingPage.h"
#include "frontend/UIManager.h"
#include "platform/engine/GameObject.h"

#include <string>

namespace hl {

void ModuleReport::Fill(nlohmann::ordered_json& out) {
    // The menu manager wins if both exist. The casts give both branches the common base type.
    ModuleManager* manager = UIManager::Instance ? static_cast<ModuleManager*>(UIManager::Instance)
                                                 : static_cast<ModuleManager*>(GameUIManager::Instance);
    if (!manager && !LoadingPage::Instance) return;
    // Indexing creates the key, so it comes after the early return that keeps "ui" out of an empty
    // report.
    auto& ui = out["ui"];
    if (manager) {
        ui["manager"] = UIManager::Instance ? "UIManager" : "GameUIManager";
        auto& modules = ui["modulesCreated"];
        // Set to an array explicitly, so a scene with nothing built yet reports an empty list
        // rather than null.
        modules = nlohmann::ordered_json::array();
        for (UISceneModuleType t : manager->createdModules()) modules.push_back(std::string(UISceneModuleTypeName(t)));
        ui["creationDone"] = manager->creationDone();
        ui["current"] = std::string(UISceneModuleTypeName(manager->curBoxType));
    }
    ui["isReady"] = GlobalConst::IsReady;
    ui["isUIReady"] = GlobalConst::IsUIReady;
    if (LoadingPage* page = LoadingPage::Instance) {
        auto& loading = ui["loadingPage"];
        loading["shown"] = page->gameObject()->activeInHierarchy();
        loading["progress"] = page->curProgress;
    }
}

}  // namespace hl
