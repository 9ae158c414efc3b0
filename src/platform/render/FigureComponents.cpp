/*
 * Binds three component types to their names in the shared component registry, in one function, so
 * that a single call makes them all known.
 */
#include "platform/render/FigureComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Animator.h"
#include "platform/render/Figure.h"
#include "platform/render/ParticleSystem.h"

namespace hl {

void RegisterFigureComponents() {
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<Figure>("Figure");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
}

}  // namespace hl
