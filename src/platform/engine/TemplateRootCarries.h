#pragma once
// Whether the root of a template carries a component of kind C (a subclass counts), asking the
// component registry what each named type is. Content checks use it to tell a table row whose template
// is not what the game spawns it as (an enemy without its enemy component, say).
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Templates.h"

#include <memory>
#include <optional>
#include <string>

namespace hl {

// nullopt when the template does not exist, nothing is registered (a tool without the game's components)
// or the registry knows none of the template's types (building the template reports those).
template <typename C>
std::optional<bool> TemplateRootCarries(const std::string& name) {
    const Templates::Json* tree = Templates::Find(name);
    if (!tree || !tree->is_object() || ComponentRegistry::Names().empty()) return std::nullopt;
    auto comps = tree->find("components");
    if (comps == tree->end() || !comps->is_array()) return false;
    bool known = false;
    for (const Templates::Json& c : *comps) {
        if (!c.is_object()) continue;
        std::unique_ptr<Component> made = ComponentRegistry::Create(c.value("type", std::string()));
        if (!made) continue;
        known = true;
        if (dynamic_cast<C*>(made.get())) return true;
    }
    return known ? std::optional<bool>(false) : std::nullopt;
}

}  // namespace hl
