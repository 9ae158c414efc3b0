/*
 * Looks a name up in one of four template lists and instantiates the template of that name. Load
 * fills the lists from the component's fields, each getter chooses its list, and CopyByName does
 * the search and the copy. A list that was never filled gives null for every name.
 */
#include "streaming/PrefabsCollection.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"

#include <algorithm>

namespace hl {

void PrefabsCollection::Load(const Fields& fields) {
    fields.Get("zombiePrefabArr", zombiePrefabArr);
    fields.Get("propPrefabArr", propPrefabArr);
    fields.Get("roadprefabArr", roadprefabArr);
    fields.Get("environmentprefabArr", environmentprefabArr);
    fields.Get("refreshRoadPrefab", refreshRoadPrefab);
    fields.Get("refreshZombiePrefab", refreshZombiePrefab);
    fields.Get("refreshPropPrefab", refreshPropPrefab);
    fields.Get("refreshEnvironmentPrefab", refreshEnvironmentPrefab);
}

Transform* PrefabsCollection::CopyByName(const std::vector<std::string>& list, const std::string& name) {
    // The list acts as a filter: a name missing from it gives null even when a template of that
    // name exists, so a prop asked for through the zombie getter is not found unless both lists
    // hold it.
    if (std::find(list.begin(), list.end(), name) == list.end()) return nullptr;
    GameObject* go = Templates::Instantiate(name);
    return go ? go->transform() : nullptr;
}

Transform* PrefabsCollection::getZombieTranByName(const std::string& name) const {
    return CopyByName(zombiePrefabArr, name);
}
Transform* PrefabsCollection::getPropTranByName(const std::string& name) const {
    return CopyByName(propPrefabArr, name);
}
Transform* PrefabsCollection::getRoadTranByName(const std::string& name) const {
    return CopyByName(roadprefabArr, name);
}
Transform* PrefabsCollection::getEnvironmentTranByName(const std::string& name) const {
    return CopyByName(environmentprefabArr, name);
}

}  // namespace hl
