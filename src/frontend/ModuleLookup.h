#pragma once
// What the menu and run-end screens look up alike: the scene's module manager and the labels of their
// templates.
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <string>
#include <string_view>

namespace hl {

class ModuleManager;
class UiLabel;

class ModuleLookup {
  public:
    // The game scene's manager while a run is on, else the menu scene's; nullptr in neither.
    static ModuleManager* Current();
    // The UiLabel of root's descendant called name; nullptr, logged as "<owner>: the template has no
    // '<name>' label", when there is none.
    static UiLabel* Label(GameObject* root, std::string_view name, std::string_view owner);
    // The same for any component C: "<owner>: the template has no '<name>' with the expected part".
    template <typename C>
    static C* Part(GameObject* root, std::string_view name, std::string_view owner) {
        GameObject* go = root ? root->FindDeep(std::string(name)) : nullptr;
        C* c = go ? go->GetComponent<C>() : nullptr;
        if (!c) Log::Error("{}: the template has no '{}' with the expected part", owner, name);
        return c;
    }
};

}  // namespace hl
