#pragma once
// What the menu and run-end screens look up alike: the scene's module manager and the labels of their
// templates.
#include <string_view>

namespace hl {

class GameObject;
class ModuleManager;
class UiLabel;

class ModuleLookup {
  public:
    // The game scene's manager while a run is on, else the menu scene's; nullptr in neither.
    static ModuleManager* Current();
    // The UiLabel of root's descendant called name; nullptr, logged as "<owner>: the template has no
    // '<name>' label", when there is none.
    static UiLabel* Label(GameObject* root, std::string_view name, std::string_view owner);
};

}  // namespace hl
