#pragma once
// What the screens did, for `--report json`: the scene's module manager, the modules it built in
// order, the one in front, and where the loading page stands.
#include <nlohmann/json.hpp>

namespace hl {

class ModuleReport {
  public:
    // Adds "ui" to the report when the scene has a module manager or the loading page exists.
    static void Fill(nlohmann::ordered_json& out);
};

}  // namespace hl
