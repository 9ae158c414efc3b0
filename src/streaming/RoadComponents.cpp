/*
 * Binds the road streaming types to the names that templates refer to them by.
 */
#include "streaming/RoadComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "streaming/AddItemPool.h"
#include "streaming/AddRoadPrefabToPool.h"
#include "streaming/CreateRoadManager.h"
#include "streaming/PrefabsCollection.h"
#include "streaming/Road.h"
#include "streaming/RoadCheck.h"
#include "streaming/RoadGroup.h"
#include "streaming/RoadRankTool.h"

namespace hl {

// Each string is the "type" value written in template data, so changing one breaks the templates
// that use it. Call this before loading such templates. The section manager and its trigger
// handler are registered separately, by RegisterSectionComponents.
void RegisterRoadComponents() {
    ComponentRegistry::Register<Road>("Road");
    ComponentRegistry::Register<RoadGroup>("RoadGroup");
    ComponentRegistry::Register<RoadCheck>("RoadCheck");
    ComponentRegistry::Register<CreateRoadManager>("CreateRoadManager");
    ComponentRegistry::Register<RoadRankTool>("RoadRankTool");
    ComponentRegistry::Register<PrefabsCollection>("PrefabsCollection");
    ComponentRegistry::Register<AddRoadPrefabToPool>("AddRoadPrefabToPool");
    ComponentRegistry::Register<AddItemPool>("AddItemPool");
}

}  // namespace hl
