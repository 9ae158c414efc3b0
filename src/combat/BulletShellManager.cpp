/*
 * Throws spent shells out of the pool that projectiles use as well, and takes them back. Eject and
 * Recycle fetch the scene's pool anew, because a reload replaces it and would leave shellPool
 * pointing at the old one.
 */
#include "combat/BulletShellManager.h"

#include "combat/BulletShell.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"

namespace hl {

namespace {
const std::string kShellPoolName = "WeaponPool";

// Prefers the pool the scene already has; Get is the fallback when Find gives nothing.
Pool* ScenePool() {
    Pool* pool = PoolManager::Find(kShellPoolName);
    return pool ? pool : PoolManager::Get(kShellPoolName);
}
}  // namespace

BulletShellManager& BulletShellManager::Instance() {
    static BulletShellManager instance;
    return instance;
}

void BulletShellManager::Init() {
    shellPool = ScenePool();
    // As many shells as a fast gun keeps in the air, built before play.
    if (shellPool && Templates::Has(kShellTemplate) && shellPool->BuiltCount(kShellTemplate) < kPrewarmedShells)
        shellPool->Prewarm(kShellTemplate, kPrewarmedShells);
}

GameObject* BulletShellManager::Eject(const glm::vec3& pos, bool facesRight, const std::string& shellName) {
    shellPool = ScenePool();
    if (!shellPool) return nullptr;
    GameObject* go = shellPool->Spawn(shellName, pos);
    if (!go) return nullptr;
    auto* shell = go->GetComponent<BulletShell>();
    // The object is already spawned here, so it must be returned before giving up.
    if (!shell) {
        Log::Error("Templates: shell template '{}' has no BulletShell component", shellName);
        shellPool->Despawn(go);
        return nullptr;
    }
    shell->Eject(facesRight);
    return go;
}

void BulletShellManager::Recycle(GameObject* shell) {
    if (!shell) return;
    shellPool = ScenePool();
    // A shell that is already back in the pool is left alone.
    if (shellPool && shellPool->IsSpawned(shell)) shellPool->Despawn(shell);
}

}  // namespace hl
