/*
 * Checks the templates named by the pickup table and describes each fault in a line of text.
 * Validate walks the table rows, and the helpers above it read the template JSON, following a
 * node's reference to another template where the node lacks its own data. Component kinds are
 * judged by building each named component and testing its C++ type, so the component types must be
 * registered before the first check.
 */
#include "combat/PickupTemplateValidator.h"

#include "combat/CombatComponents.h"
#include "combat/PropObs.h"
#include "data/PropItemData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SafeFile.h"
#include "platform/engine/Templates.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsComponents.h"

#include <map>
#include <memory>
#include <typeinfo>

namespace hl {

namespace {

using Json = Templates::Json;

// Which file defines each template, for the messages.
std::map<std::string, std::string> TemplateFiles() {
    std::map<std::string, std::string> files;
    for (const auto& path : Resources::List("Templates", ".json")) {
        const auto text = SafeFile::ReadAll(path);
        if (!text) continue;
        const auto doc = JsonReader::Parse<Json>(*text);
        if (!doc || !doc->is_object()) continue;
        // emplace keeps the first entry, so a template name defined in two files is reported with
        // the file listed first.
        for (auto it = doc->begin(); it != doc->end(); ++it)
            files.emplace(it.key(), "Templates/" + path.filename().string());
    }
    return files;
}

// A node's components; a node that only names another template takes that template's.
const Json* ComponentsOf(const Json& node) {
    // The node's own array wins, even an empty one. A reference is followed one step only: if the
    // named template merely names a third one, the result is null.
    if (auto it = node.find("components"); it != node.end() && it->is_array()) return &*it;
    if (auto it = node.find("template"); it != node.end() && it->is_string()) {
        if (const Json* other = Templates::Find(it->get<std::string>())) {
            if (auto c = other->find("components"); c != other->end() && c->is_array()) return &*c;
        }
    }
    return nullptr;
}

// True when a component is a T or derives from T. Each candidate is built just for the cast and
// destroyed at the end of its loop pass; the type_info handed out through exact stays valid
// because it has static lifetime. The first match decides, and exact is left untouched when there
// is none.
template <typename T>
bool Carries(const Json& node, const std::type_info** exact = nullptr) {
    const Json* components = ComponentsOf(node);
    if (!components) return false;
    for (const Json& c : *components) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
        std::unique_ptr<Component> made = ComponentRegistry::Create(c["type"].get<std::string>());
        if (auto* t = dynamic_cast<T*>(made.get())) {
            if (exact) *exact = &typeid(*t);
            return true;
        }
    }
    return false;
}

std::string Tag(const Json& node) {
    auto it = node.find("tag");
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool HasItemCollider(const Json& root) {
    auto children = root.find("children");
    if (children == root.end() || !children->is_array()) return false;
    for (const Json& child : *children) {
        if (!child.is_object()) continue;
        std::string tag = Tag(child);
        // The child's own tag takes precedence; the referenced template's tag counts only when the
        // child has none.
        if (tag.empty() && child.contains("template")) {
            if (const Json* other = Templates::Find(child.value("template", std::string())))
                tag = Tag(*other);
        }
        // Tag and collider must belong to the same child, so an "Item" child without a collider
        // does not end the search.
        if (tag == "Item" && Carries<Collider>(child)) return true;
    }
    return false;
}

}  // namespace

void PickupTemplateValidator::Validate(std::vector<std::string>& problems) {
    // The check knows component types by their registered names; registering again changes nothing.
    RegisterPhysicsComponents();
    RegisterCombatComponents();
    const PropItemData table;
    if (!table.IsLoaded()) return;
    const std::map<std::string, std::string> files = TemplateFiles();
    for (const std::string& id : table.GetRowIds()) {
        const std::string name = table.GetProperty("PrefableName", id);
        const Json* root = name.empty() ? nullptr : Templates::Find(name);
        if (!root || !root->is_object()) continue;
        auto file = files.find(name);
        const std::string where = table.GetFileName() + " row " + id + ", column PrefableName: template \"" +
                                  name + "\"" + (file != files.end() ? " (" + file->second + ")" : "");
        const std::type_info* kind = nullptr;
        if (!Carries<PropObs>(*root)) {
            // An obstacle on the road is an ItemBase of its own kind, not a pickup.
            if (Carries<ItemBase>(*root, &kind) && *kind != typeid(ItemBase)) continue;
            problems.push_back(where + ": carries no pickup component (PropObs or one of its kinds)");
            // One problem per row is enough here: without a pickup component the collider check is
            // skipped.
            continue;
        }
        if (!HasItemCollider(*root))
            problems.push_back(where + ": has no collider tagged \"Item\" as a direct child");
    }
}

}  // namespace hl
