/*
 * Moves a bullet by hand each frame and settles what it does to the things it touches. Fire arms
 * it, LateUpdate carries it forward until its time or distance runs out, and OnTriggerEnter
 * recycles it on a stopping contact. Both check isActive first, so a recycled bullet neither moves
 * nor hits.
 */
#include "combat/OnceBullet.h"

#include "combat/ObstacleBase.h"
#include "combat/SceneParticleController.h"
#include "combat/ZombieObs.h"
#include "core/HeroLocator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

#include <cmath>

namespace hl {

void OnceBullet::Fire(float damage_, float speed_, bool isCritical_, int throughNum) {
    Bullet::Fire(damage_, speed_, isCritical_, throughNum);
    lastItem = nullptr;
}

void OnceBullet::LateUpdate() {
    if (!isActive) return;
    const float dt = Time::deltaTime();
    transform()->SetPosition(transform()->position() + transform()->right() * speed * dt);
    activeTime += dt;
    const Transform* hero = HeroLocator::Get();
    // Without a hero only the time limit applies. At speed 60 a bullet could cover 30 units in its
    // 0.5 s, so near a standing hero the distance ends it first.
    const bool farFromHero =
        hero && std::fabs(transform()->position().x - hero->position().x) > kMaxHeroDistance;
    if (activeTime > kMaxLifeTime || farFromHero) Recycle();
}

void OnceBullet::OnTriggerEnter(Collider* other) {
    if (!isActive || !other) return;
    GameObject* hit = other->gameObject();
    if (hit->CompareTag("ZombieBeAttack")) {
        if (auto* zombie = hit->GetComponentInParent<ZombieObs>()) {
            lastItem = zombie;
            // Only an enemy that takes the damage uses up a pass: with throughZombieNum 2, the
            // first one hurt leaves the bullet flying and the second ends it.
            if (zombie->BeAttack(damage, transform()->position(), isCritical)) ++throughZombieCount;
        }
        if (throughZombieCount >= throughZombieNum) Recycle();
    } else if (hit->CompareTag("Wall")) {
        // Copied before Recycle hands the object back, so the spark appears at the point of
        // impact.
        const glm::vec3 at = transform()->position();
        Recycle();
        SceneParticleController::Play("FX_huoxing", at, kSparkTime);
    } else if (hit->CompareTag("ObstacleBeAttack")) {
        auto* obstacle = hit->GetComponentInParent<ObstacleBase>();
        if (!obstacle) return;
        lastItem = obstacle;
        if (obstacle->BeAttack(damage, 1)) {
            const glm::vec3 at = transform()->position();
            Recycle();
            SceneParticleController::Play("FX_huoxing", at, kSparkTime);
        }
    }
}

}  // namespace hl
