#include "data/ObstacleData.h"

#include "data/PropItemData.h"
#include "platform/engine/Templates.h"

#include <unordered_set>

namespace hl {

namespace {

const ColumnSpec kObstacleColumns[] = {
    {"EditName"},
    {"Damage", ColumnKind::Float, nullptr, NumberRange::NotBelowZero},
};

// The obstacle component on a template's root object, or "" when it has none.
std::string ObstacleComponentOf(const std::string& templateName) {
    const Templates::Json* tree = Templates::Find(templateName);
    if (!tree || !tree->contains("components") || !(*tree)["components"].is_array()) return {};
    for (const auto& component : (*tree)["components"]) {
        if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
        const std::string type = component["type"].get<std::string>();
        if (ObstacleData::IsObstacleComponent(type)) return type;
    }
    return {};
}

}  // namespace

std::span<const ColumnSpec> ObstacleData::Columns() const {
    return kObstacleColumns;
}

bool ObstacleData::IsObstacleComponent(std::string_view type) {
    return type == "KnifeObs" || type == "NailObs" || type == "OilDrumObs";
}

void ObstacleData::Validate(std::vector<std::string>& problems) const {
    IData::Validate(problems);
    // A fresh object, so the check sees the prop file as it is now; a prop table that does not load is
    // reported by its own check.
    const PropItemData props;
    if (!props.IsLoaded()) return;
    const std::vector<std::string> ids = GetRowIds();
    const std::unordered_set<std::string> rows(ids.begin(), ids.end());
    for (const std::string& id : props.GetRowIds()) {
        const std::string name = props.GetProperty("PrefableName", id);
        const std::string type = ObstacleComponentOf(name);
        if (type.empty() || rows.contains(id)) continue;
        problems.push_back(props.GetFileName() + " row " + id + ", column PrefableName: \"" + name +
                           "\" is an obstacle (" + type + ") but " + id + " is not a row of " +
                           GetFileName());
    }
}

}  // namespace hl
