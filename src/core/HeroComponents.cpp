/*
 * Ties the hero's component classes to the strings the ComponentRegistry knows them by. The
 * strings are separate from the class names, so renaming a class in code leaves its registered
 * name as it was.
 */
#include "core/HeroComponents.h"

#include "core/AnimatorManager.h"
#include "core/AnimatorStateCallBack.h"
#include "core/PlayerController.h"
#include "core/PlayerParticleControllor.h"
#include "core/RoleEffect.h"
#include "platform/engine/ComponentRegistry.h"

namespace hl {

void RegisterHeroComponents() {
    ComponentRegistry::Register<PlayerController>("PlayerController");
    ComponentRegistry::Register<AnimatorManager>("AnimatorManager");
    ComponentRegistry::Register<AnimatorStateCallBack>("AnimatorStateCallBack");
    ComponentRegistry::Register<PlayerParticleControllor>("PlayerParticleControllor");
    ComponentRegistry::Register<RoleEffect>("RoleEffect");
}

}  // namespace hl
