/*
 * Maps type names to factories in one process-wide table; Create looks up the factory, runs it and
 * stamps the result with the table's own key.
 */
#include "platform/engine/ComponentRegistry.h"

#include "platform/engine/Component.h"

#include <map>

namespace hl {
namespace {
struct Entry {
    std::function<std::unique_ptr<Component>()> factory;
};
// std::map keeps node addresses stable, so components can point at their type name.
std::map<std::string, Entry>& Table() {
    // Built on first use, so registering during static initialisation works too.
    static std::map<std::string, Entry> table;
    return table;
}
}  // namespace

void ComponentRegistry::Add(const std::string& name, std::function<std::unique_ptr<Component>()> factory) {
    // Registering a name again replaces the factory but keeps the key, so existing components'
    // name pointers stay valid.
    Table()[name] = Entry{std::move(factory)};
}

bool ComponentRegistry::Has(const std::string& name) {
    return Table().count(name) > 0;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    std::unique_ptr<Component> c = it->second.factory();
    // The factory must return a component, since the result is dereferenced here.
    ComponentTypeStamp::Set(*c, &it->first);
    return c;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Table())
        out.push_back(k);
    return out;
}

}  // namespace hl
