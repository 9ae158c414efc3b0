#include "app/ComponentTypes.h"

#include "app/StreetScroller.h"
#include "platform/engine/ComponentRegistry.h"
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
}

}  // namespace hl
