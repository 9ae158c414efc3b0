#include "app/ComponentTypes.h"

#include "app/StreetScroller.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/host/PlatformSetting.h"
#include "platform/host/SDK.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/render/FigureComponents.h"
#include "platform/render/RenderComponents.h"

namespace hl {

void RegisterComponentTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterFigureComponents();
    ComponentRegistry::Register<StreetScroller>("StreetScroller");
    ComponentRegistry::Register<GameData>("GameData");
    ComponentRegistry::Register<GameController>("GameController");
    ComponentRegistry::Register<SDK>("SDK");
    ComponentRegistry::Register<PlatformSetting>("PlatformSetting");
}

}  // namespace hl
