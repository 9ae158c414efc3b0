/*
 * Binds six component names to their classes in the component registry, which is how data can ask
 * for them by name.
 */
#include "platform/render/RenderComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ProgressBarNoMask.h"
#include "platform/render/SceneryLayer.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace hl {

// The strings are the keys data uses, so renaming a class must leave its string unchanged.
void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer");
    ComponentRegistry::Register<ShapeRenderer>("ShapeRenderer");
    ComponentRegistry::Register<TextMesh>("TextMesh");
    ComponentRegistry::Register<ProgressBarNoMask>("ProgressBarNoMask");
    ComponentRegistry::Register<SceneryLayer>("SceneryLayer");
}

}  // namespace hl
