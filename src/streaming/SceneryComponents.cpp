/*
 * Ties type names to the scenery component classes so that templates can ask for them by text.
 * Each string has to match the "type" written in the templates, so renaming a class must leave its
 * string alone.
 */
#include "streaming/SceneryComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "streaming/Airballon.h"
#include "streaming/BGManager.h"
#include "streaming/BreathingEffect.h"
#include "streaming/JellyEffect.h"
#include "streaming/Move.h"
#include "streaming/WordRunDisplay.h"

namespace hl {

void RegisterSceneryComponents() {
    ComponentRegistry::Register<Move>("Move");
    ComponentRegistry::Register<Airballon>("Airballon");
    ComponentRegistry::Register<JellyEffect>("JellyEffect");
    ComponentRegistry::Register<BreathingEffect>("BreathingEffect");
    ComponentRegistry::Register<BGManager>("BGManager");
    ComponentRegistry::Register<WordRunDisplay>("WordRunDisplay");
}

}  // namespace hl
