/*
 * Moves a missile along a two-step tween and turns a contact that takes the hit into an explosion.
 * Fire builds the tween, whose end recycles the missile without a blast. OnTriggerEnter calls
 * Explode while the missile still stands at the point of impact, then Finish. A contact that takes
 * no damage leaves the tween running, so the missile flies on.
 */
#include "combat/Missile.h"

#include "combat/ObstacleBase.h"
#include "combat/SceneParticleController.h"
#include "combat/ZombieObs.h"
#include "core/CameraFollow.h"
#include "core/HeroLocator.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <vector>

namespace hl {

namespace {

constexpr const char* kExplosion = "FX_feidabaozha";
const glm::vec3 kExplosionOffset{1.0f, 0.0f, -3.0f};

void ShakeCamera() {
    if (CameraFollow* camera = CameraFollow::Instance()) camera->Shake(0.3f, 0.2f);
}

}  // namespace

void Missile::Fire(float damageValue, float speedValue, bool critical, int throughNum) {
    Bullet::Fire(damageValue, speedValue, critical, throughNum);
    const glm::vec3 pos = transform()->position();
    glm::vec3 offset = kFlightOffset;
    if (!HeroLocator::FacesRight()) offset.x = -offset.x;
    targetPos = pos + offset;
    sequence.Kill();
    Sequence& flight = Tweens::NewSequence();
    // Fired from (3, 2) facing right, it drops to y 0.5 and then rushes to (28, 3.5); facing left
    // it ends at x -22.
    flight.Append(Tweens::MoveY(transform(), pos.y - kDipDepth, kDipTime));
    flight.Append(Tweens::Move(transform(), targetPos, kFlightTime).SetEase(Ease::InExpo));
    flight.OnComplete([this] { Recycle(); });
    sequence = flight.Handle();
}

void Missile::Explode() {
    if (SceneParticleController* effects = SceneParticleController::Instance())
        effects->PlayParticle(kExplosion, transform()->position() + kExplosionOffset, 1.0f);
    ShakeCamera();
}

void Missile::Finish() {
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ArmFeiDanQiang);
    // Killed before the recycling, so the tween neither moves a pooled missile nor reaches its own
    // Recycle call later.
    sequence.Kill();
    Recycle();
}

void Missile::OnTriggerEnter(Collider* other) {
    if (!isActive) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag("ZombieBeAttack")) {
        // The lists' storage is kept for the next blast; taken, so a blast inside this one has its own.
        static std::vector<Collider*> spareNear;
        static std::vector<ZombieObs*> spareHurt;
        std::vector<Collider*> near = std::move(spareNear);
        const glm::vec3 pos = transform()->position();
        Physics::OverlapSphere(pos, effectRadius, LayerMask::kAll, near);
        // One enemy takes the blast once, however many of its areas are in reach.
        std::vector<ZombieObs*> hurt = std::move(spareHurt);
        hurt.clear();
        bool anyTaken = false;
        for (Collider* c : near) {
            if (!c->gameObject()->CompareTag("ZombieBeAttack")) continue;
            ZombieObs* zombie = c->gameObject()->GetComponentInParent<ZombieObs>();
            // The search by owner matters because the sphere returns colliders, and two of them
            // can lead to the same enemy.
            if (!zombie || std::find(hurt.begin(), hurt.end(), zombie) != hurt.end()) continue;
            hurt.push_back(zombie);
            // BeAttack stands left of the ||, so it runs for every enemy found; the other way
            // round, the first enemy hurt would spare the rest.
            anyTaken = zombie->BeAttack(damage, pos, isCritical) || anyTaken;
        }
        near.clear();
        hurt.clear();
        spareNear = std::move(near);
        spareHurt = std::move(hurt);
        if (!anyTaken) return;  // nothing could be hurt yet: fly on
        Explode();
        Finish();
    } else if (go->CompareTag("Wall")) {
        Explode();
        Finish();
    } else if (go->CompareTag("ObstacleBeAttack")) {
        ObstacleBase* obstacle = go->GetComponentInParent<ObstacleBase>();
        // An obstacle may refuse the hit, as a drum that has already blown up does; the missile
        // then keeps flying.
        if (!obstacle || !obstacle->BeAttack(damage, 1)) return;
        Explode();
        Finish();
    }
}

void Missile::Load(const Fields& fields) {
    Bullet::Load(fields);
    fields.Get("effectRadius", effectRadius);
}

}  // namespace hl
