/*
 * Ties eight component classes to the strings that templates name them by.
 */
#include "combat/CombatComponents.h"

#include "combat/ItemBase.h"
#include "combat/KnifeObs.h"
#include "combat/MinotaurObs.h"
#include "combat/NailObs.h"
#include "combat/OilDrumObs.h"
#include "combat/SpiderObs.h"
#include "combat/ZombieAnimator.h"
#include "combat/ZombieObs.h"
#include "platform/engine/ComponentRegistry.h"

namespace hl {

void RegisterCombatComponents() {
    // The string is the key and is independent of the C++ name: a class can be renamed freely, but
    // changing its string breaks the templates that still use the old one.
    ComponentRegistry::Register<ItemBase>("ItemBase");
    ComponentRegistry::Register<ZombieObs>("ZombieObs");
    ComponentRegistry::Register<ZombieAnimator>("ZombieAnimator");
    ComponentRegistry::Register<KnifeObs>("KnifeObs");
    ComponentRegistry::Register<NailObs>("NailObs");
    ComponentRegistry::Register<OilDrumObs>("OilDrumObs");
    ComponentRegistry::Register<SpiderObs>("SpiderObs");
    ComponentRegistry::Register<MinotaurObs>("MinotaurObs");
}

}  // namespace hl
