/*
 * Fire resets the counters a pooled bullet kept from its last shot; Recycle clears isActive before
 * the hand-over, so a repeated call stops there.
 */
#include "combat/Bullet.h"

#include "combat/BulletManager.h"

namespace hl {

void Bullet::Fire(float damage_, float speed_, bool isCritical_, int throughNum) {
    damage = damage_;
    speed = speed_;
    isCritical = isCritical_;
    throughZombieNum = throughNum;
    activeTime = 0.0f;
    throughZombieCount = 0;
    isActive = true;
}

void Bullet::Recycle() {
    if (!isActive) return;
    isActive = false;
    BulletManager::Instance().Recycle(gameObject());
}

}  // namespace hl
