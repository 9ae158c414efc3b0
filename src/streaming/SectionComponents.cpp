/*
 * Makes the section manager and the hero's section trigger handler available to templates by name.
 */
#include "streaming/SectionComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "streaming/CreateSectionManager.h"
#include "streaming/SectionCheck.h"

namespace hl {

void RegisterSectionComponents() {
    ComponentRegistry::Register<CreateSectionManager>("CreateSectionManager");
    ComponentRegistry::Register<SectionCheck>("SectionCheck");
}

}  // namespace hl
