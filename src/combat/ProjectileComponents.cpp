/*
 * Ties six projectile-side component types to the names under which templates ask for them; each
 * string must stay equal to the one written in the template data, and registration has to come
 * before such a template is built.
 */
#include "combat/ProjectileComponents.h"

#include "combat/Bullet.h"
#include "combat/BulletShell.h"
#include "combat/FlyBomb.h"
#include "combat/OnceBullet.h"
#include "combat/ScattergunBullet.h"
#include "combat/SceneParticleController.h"
#include "platform/engine/ComponentRegistry.h"

namespace hl {

void RegisterProjectileComponents() {
    ComponentRegistry::Register<Bullet>("Bullet");
    ComponentRegistry::Register<OnceBullet>("OnceBullet");
    ComponentRegistry::Register<ScattergunBullet>("ScattergunBullet");
    ComponentRegistry::Register<BulletShell>("BulletShell");
    ComponentRegistry::Register<FlyBomb>("FlyBomb");
    ComponentRegistry::Register<SceneParticleController>("SceneParticleController");
}

}  // namespace hl
