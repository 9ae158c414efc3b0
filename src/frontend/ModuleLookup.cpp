/*
 * Resolves the current module manager and template labels afresh on each call, from the managers'
 * static instances and the object tree, and keeps no state.
 */
#include "frontend/ModuleLookup.h"

#include "frontend/GameUIManager.h"
#include "frontend/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/UiLabel.h"

#include <string>

namespace hl {

ModuleManager* ModuleLookup::Current() {
    if (GameUIManager::Instance) return GameUIManager::Instance;
    return UIManager::Instance;
}

UiLabel* ModuleLookup::Label(GameObject* root, std::string_view name, std::string_view owner) {
    // A null root, a missing object and an object without a UiLabel all end in one log line and
    // nullptr, so callers test the result before use.
    GameObject* go = root ? root->FindDeep(std::string(name)) : nullptr;
    UiLabel* label = go ? go->GetComponent<UiLabel>() : nullptr;
    if (!label) Log::Error("{}: the template has no '{}' label", owner, name);
    return label;
}

}  // namespace hl
