/*
 * Ties the component names used in templates to the classes that implement them, so that a
 * template naming one of them can be built with the right behaviour. It has to run before
 * templates that use these names are built. Road items and enemies come first, then the pickups,
 * then what the drop manager shows on the HUD.
 */
#include "combat/BadgeProp.h"
#include "combat/BloodProp.h"
#include "combat/BulletTimeProp.h"
#include "combat/CoinProp.h"
#include "combat/ColorEggProp.h"
#include "combat/CombatComponents.h"
#include "combat/DamageDoubleProp.h"
#include "combat/DropFruit.h"
#include "combat/DropItem.h"
#include "combat/DropPower.h"
#include "combat/DropText.h"
#include "combat/FlyBombProp.h"
#include "combat/HurtShowItem.h"
#include "combat/ItemBase.h"
#include "combat/KnifeObs.h"
#include "combat/MinotaurObs.h"
#include "combat/NailObs.h"
#include "combat/OilDrumObs.h"
#include "combat/PropObs.h"
#include "combat/ShieldProp.h"
#include "combat/ShowLabel.h"
#include "combat/SpiderObs.h"
#include "combat/WeaponProp.h"
#include "combat/ZombieAnimator.h"
#include "combat/ZombieObs.h"
#include "platform/engine/ComponentRegistry.h"

namespace hl {

void RegisterCombatComponents() {
    // The string is the key that template data uses, so it must stay as it is even if the class is
    // renamed; changing one means changing the templates with it.
    ComponentRegistry::Register<ItemBase>("ItemBase");
    ComponentRegistry::Register<ZombieObs>("ZombieObs");
    ComponentRegistry::Register<ZombieAnimator>("ZombieAnimator");
    ComponentRegistry::Register<KnifeObs>("KnifeObs");
    ComponentRegistry::Register<NailObs>("NailObs");
    ComponentRegistry::Register<OilDrumObs>("OilDrumObs");
    ComponentRegistry::Register<SpiderObs>("SpiderObs");
    ComponentRegistry::Register<MinotaurObs>("MinotaurObs");
    // The base class of the pickups has a name of its own, beside the classes derived from it.
    ComponentRegistry::Register<PropObs>("PropObs");
    ComponentRegistry::Register<CoinProp>("CoinProp");
    ComponentRegistry::Register<BloodProp>("BloodProp");
    ComponentRegistry::Register<ShieldProp>("ShieldProp");
    ComponentRegistry::Register<BulletTimeProp>("BulletTimeProp");
    ComponentRegistry::Register<FlyBombProp>("FlyBombProp");
    ComponentRegistry::Register<WeaponProp>("WeaponProp");
    ComponentRegistry::Register<BadgeProp>("BadgeProp");
    ComponentRegistry::Register<ColorEggProp>("ColorEggProp");
    ComponentRegistry::Register<DamageDoubleProp>("DamageDoubleProp");
    // DropItemManage asks its spawned overlays for these components; a template lacking the
    // expected one is logged and recycled unseen.
    ComponentRegistry::Register<DropFruit>("DropFruit");
    ComponentRegistry::Register<DropPower>("DropPower");
    ComponentRegistry::Register<DropItem>("DropItem");
    ComponentRegistry::Register<HurtShowItem>("HurtShowItem");
    ComponentRegistry::Register<DropText>("DropText");
    ComponentRegistry::Register<ShowLabel>("ShowLabel");
}

}  // namespace hl
