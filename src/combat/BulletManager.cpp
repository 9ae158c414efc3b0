/*
 * Takes projectiles out of the scene's pool, aims them the way the hero faces and hands the shot's
 * numbers to their Bullet component. Shoot, Recycle and Prewarm look the pool up again through
 * PoolOrNull, so a pointer kept from an earlier scene is not used.
 */
#include "combat/BulletManager.h"

#include "combat/Bullet.h"
#include "core/HeroLocator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"

namespace hl {

namespace {
const std::string kBulletPoolName = "WeaponPool";
}

BulletManager& BulletManager::Instance() {
    static BulletManager instance;
    return instance;
}

void BulletManager::Init() {
    bulletPool = PoolManager::Get(kBulletPoolName);
}

// The pool of the running scene: a scene reload makes a new one, so the pointer taken by Init is checked
// against the scene's own.
Pool* BulletManager::PoolOrNull() {
    Pool* current = PoolManager::Find(kBulletPoolName);
    bulletPool = current ? current : PoolManager::Get(kBulletPoolName);
    return bulletPool;
}

GameObject* BulletManager::Shoot(const std::string& bulletName, const glm::vec3& startPos, float moveSpeed,
                                 float damage, bool isCritical, int throughNum) {
    Pool* pool = PoolOrNull();
    if (!pool) return nullptr;
    // A half turn about the vertical axis points the projectile left for a hero facing left.
    const glm::vec3 euler = HeroLocator::FacesRight() ? glm::vec3(0.0f) : glm::vec3(0.0f, 180.0f, 0.0f);
    const glm::vec3 pos(startPos.x, startPos.y, 0.0f);
    GameObject* go = pool->Spawn(bulletName, pos, Transform::Euler(euler));
    if (!go) return nullptr;  // the pool has logged the unknown name; the shot is lost
    go->transform()->SetLocalEulerAngles(euler);
    go->transform()->SetPosition(pos);
    if (!go->activeSelf()) go->SetActive(true);
    auto* bullet = go->GetComponent<Bullet>();
    // A projectile without a Bullet could not be fired or recycle itself, so it goes straight back
    // instead of staying out of the pool.
    if (!bullet) {
        Log::Error("Templates: projectile template '{}' has no Bullet component; the shot is lost",
                   bulletName);
        pool->Despawn(go);
        return nullptr;
    }
    bullet->Fire(damage, moveSpeed, isCritical, throughNum);
    return go;
}

void BulletManager::Recycle(GameObject* bullet) {
    if (!bullet) return;
    Pool* pool = PoolOrNull();
    // The IsSpawned test makes a second Recycle of the same projectile do nothing.
    if (pool && pool->IsSpawned(bullet)) pool->Despawn(bullet);
}

void BulletManager::Prewarm(const std::string& bulletName, int count) {
    Pool* pool = PoolOrNull();
    // Nothing is built when the pool already holds `count`, so fitting the same gun again does not
    // grow it.
    if (pool && Templates::Has(bulletName) && pool->BuiltCount(bulletName) < count) pool->Prewarm(bulletName, count);
}

}  // namespace hl
