/*
 * Fills the ComponentRegistry with the names under which templates ask for their components.
 * Groups of types come with their own Register function and are called from here, while single
 * types are registered directly, each under a string of its own. The work is done once per
 * process, on the first call, and it has to come before templates are built, because a component
 * is looked up by its name at that moment.
 */
#include "app/ComponentTypes.h"

#include "app/DirectRunStart.h"
#include "app/HeroBot.h"
#include "app/IntroBot.h"
#include "app/MenuBot.h"
#include "app/RebornBot.h"
#include "app/HeroInput.h"
#include "app/ResultBot.h"
#include "app/StreetScroller.h"
#include "app/UiGallery.h"
#include "combat/CombatComponents.h"
#include "combat/ProjectileComponents.h"
#include "combat/WeaponComponents.h"
#include "core/CameraFollow.h"
#include "core/GuideCameraControllor.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/HeroComponents.h"
#include "core/HudComponents.h"
#include "frontend/FrontendComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/host/PlatformSetting.h"
#include "platform/host/SDK.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/FigureComponents.h"
#include "platform/render/RenderComponents.h"
#include "platform/video/VideoComponents.h"
#include "streaming/RoadComponents.h"
#include "streaming/SceneryComponents.h"
#include "streaming/SectionComponents.h"

namespace hl {

void RegisterComponentTypes() {
    // The flag is set before the first registration, so a repeated or nested call returns at once
    // and no name is registered twice.
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterVideoComponents();
    RegisterFigureComponents();
    RegisterRoadComponents();
    RegisterSectionComponents();
    RegisterSceneryComponents();
    RegisterCombatComponents();
    RegisterProjectileComponents();
    RegisterWeaponComponents();
    RegisterFrontendComponents();
    // The string is what a template writes in a component's "type" field. Renaming the class
    // leaves it untouched; changing the string means changing each template that uses it.
    ComponentRegistry::Register<StreetScroller>("StreetScroller");
    ComponentRegistry::Register<UiGallery>("UiGallery");
    ComponentRegistry::Register<GameData>("GameData");
    ComponentRegistry::Register<GameController>("GameController");
    ComponentRegistry::Register<CameraFollow>("CameraFollow");
    ComponentRegistry::Register<GuideCameraControllor>("GuideCameraControllor");
    RegisterHeroComponents();
    ComponentRegistry::Register<HeroInput>("HeroInput");
    ComponentRegistry::Register<HeroBot>("HeroBot");
    ComponentRegistry::Register<MenuBot>("MenuBot");
    ComponentRegistry::Register<IntroBot>("IntroBot");
    ComponentRegistry::Register<RebornBot>("RebornBot");
    ComponentRegistry::Register<ResultBot>("ResultBot");
    RegisterHudComponents();
    ComponentRegistry::Register<DirectRunStart>("DirectRunStart");
    ComponentRegistry::Register<SDK>("SDK");
    ComponentRegistry::Register<PlatformSetting>("PlatformSetting");
}

}  // namespace hl
