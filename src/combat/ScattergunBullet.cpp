/*
 * Turns the common bullet into a short-lived blast: Fire runs the base start, replays the
 * particles and arms a timer, trigger entries deal the damage in between, and Recycle ends it. A
 * hit does not end the blast, so one shot can hurt several targets until the timer runs out.
 */
#include "combat/ScattergunBullet.h"

#include "combat/ObstacleBase.h"
#include "combat/ZombieObs.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"

namespace hl {

namespace {
const std::string kRecycleCall = "Recycle";
}

void ScattergunBullet::Fire(float damage_, float speed_, bool isCritical_, int throughNum) {
    Bullet::Fire(damage_, speed_, isCritical_, throughNum);
    if (bulletPs) {
        bulletPs->Stop();
        bulletPs->Clear();
        bulletPs->Play();
    }
    // The same object can be fired again while a timer from its previous use is pending; dropping
    // that one first keeps it from ending the new blast early.
    CancelInvoke(kRecycleCall);
    Invoke(kRecycleCall, kLifeTime, [this] { Recycle(); });
}

void ScattergunBullet::Recycle() {
    // Also needed when the blast is ended before its time, or the pending call would run Recycle
    // once more.
    CancelInvoke(kRecycleCall);
    Bullet::Recycle();
}

void ScattergunBullet::OnTriggerEnter(Collider* other) {
    if (!isActive || !other) return;
    GameObject* hit = other->gameObject();
    if (hit->CompareTag("ZombieBeAttack")) {
        if (auto* zombie = hit->GetComponentInParent<ZombieObs>())
            zombie->BeAttack(damage, transform()->position(), isCritical);
    } else if (hit->CompareTag("ObstacleBeAttack")) {
        if (auto* obstacle = hit->GetComponentInParent<ObstacleBase>())
            obstacle->BeAttack(damage, kObstacleHits);
    }
}

void ScattergunBullet::Load(const Fields& fields) {
    if (fields.Has("boxCollider")) {
        GameObject* go = fields.GetObject("boxCollider");
        boxCollider = go ? go->GetComponent<BoxCollider>() : nullptr;
        // Only a path that leads to an object lacking the component is reported here; a null
        // object just leaves the pointer null.
        if (go && !boxCollider) fields.Error("boxCollider", "names no object with a BoxCollider");
    }
    if (fields.Has("bulletPs")) {
        GameObject* go = fields.GetObject("bulletPs");
        bulletPs = go ? go->GetComponent<ParticleSystem>() : nullptr;
        if (go && !bulletPs) fields.Error("bulletPs", "names no object with a ParticleSystem");
    }
}

}  // namespace hl
