/*
 * Ties the template name "VideoPlayer" to its class in the component registry.
 */
#include "platform/video/VideoComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/video/VideoPlayer.h"

namespace hl {

void RegisterVideoComponents() {
    ComponentRegistry::Register<VideoPlayer>("VideoPlayer");
}

}  // namespace hl
