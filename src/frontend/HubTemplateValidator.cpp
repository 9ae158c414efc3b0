/*
 * Gathers content problems of the hub as text lines and carries on after each one, so a single run
 * can list many. Validate looks templates up by name, hands the hub to ValidateHub, then reads the
 * unlock dialog's text and the portrait column of the model table. ValidateHub takes its list of
 * parts from MainInterfaceControllor::RequiredParts, so a part added there is checked here too.
 * The checks work on the JSON trees and create no game objects.
 */
#include "frontend/HubTemplateValidator.h"

#include "data/ModelData.h"
#include "frontend/MainInterfaceControllor.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Templates.h"

#include <fmt/format.h>

namespace hl {

namespace {

using Json = Templates::Json;

// The first node named `name` in the tree, depth first.
const Json* FindNode(const Json& node, const std::string& name) {
    // The string test has to come before get, which throws on a value of another type.
    if (auto it = node.find("name"); it != node.end() && it->is_string() && it->get<std::string>() == name)
        return &node;
    // The node itself was tested first, so the root can match too; with duplicate names the one
    // met first wins.
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        for (const Json& child : *it)
            if (child.is_object())
                if (const Json* found = FindNode(child, name)) return found;
    }
    return nullptr;
}

bool HasComponent(const Json& node, const std::string& type) {
    auto it = node.find("components");
    if (it == node.end() || !it->is_array()) return false;
    for (const Json& c : *it)
        if (c.is_object() && c.value("type", std::string()) == type) return true;
    return false;
}

}  // namespace

void HubTemplateValidator::Validate(std::vector<std::string>& problems) {
    ValidateHub(Templates::Find("MainInterface"), problems);
    // The hero unlock dialog puts the hero's name where "NameStr" stands.
    if (const Json* unlock = Templates::Find("ZorvanZhaohuan"); unlock && unlock->contains("components") &&
                                                                 (*unlock)["components"].is_array()) {
        for (const Json& c : (*unlock)["components"]) {
            if (!c.is_object() || c.value("type", std::string()) != "ZorvanZhaohuanControllor") continue;
            // A missing or non-text descTextStr is not reported here, only a text that lacks the
            // placeholder.
            auto text = c.find("descTextStr");
            if (text != c.end() && text->is_string() && text->get<std::string>().find("NameStr") == std::string::npos)
                problems.push_back("template ZorvanZhaohuan [ZorvanZhaohuanControllor] field "
                                   "'descTextStr': no \"NameStr\" where the hero's name goes");
        }
    }
    ModelData table;  // a fresh read of the file, as the table check does
    if (!table.IsLoaded()) return;  // reported by the table check
    const int types = table.GetUseModelDataCount();
    for (int k = 1; k <= types; ++k) {
        // Each hero type is checked at its first row: type 3 is looked up at row 301, and its
        // higher rows are not read.
        const int row = k * 100 + 1;
        const std::string icon = table.GetPlayerIcon(row);
        if (icon.empty() || !Resources::Exists("Sprites/" + icon + ".svg"))
            problems.push_back(fmt::format(
                "Data/ModelData: row {}, column PlayerIcon: no sprite '{}' (Sprites/{}.svg) for the hub's portrait", row,
                icon, icon));
    }
}

void HubTemplateValidator::ValidateHub(const Json* hub, std::vector<std::string>& problems) {
    constexpr const char* kWhere = "Templates/MainInterface.json";
    if (!hub || !hub->is_object()) {
        problems.push_back(fmt::format("{}: no template 'MainInterface' (the menus' home screen)", kWhere));
        return;
    }
    if (!HasComponent(*hub, "MainInterfaceControllor"))
        problems.push_back(fmt::format("{}: 'MainInterface' has no MainInterfaceControllor", kWhere));
    // A missing part and a part without its component give different lines, and one part never
    // gives both.
    for (const auto& [name, type] : MainInterfaceControllor::RequiredParts()) {
        const Json* node = FindNode(*hub, name);
        if (!node) problems.push_back(fmt::format("{}: 'MainInterface' has no part '{}'", kWhere, name));
        else if (!HasComponent(*node, type))
            problems.push_back(fmt::format("{}: part '{}' of 'MainInterface' has no {}", kWhere, name, type));
    }
}

}  // namespace hl
