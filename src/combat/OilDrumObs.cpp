/*
 * Counts hits on a drum and sets off its blast when the count is reached. BeAttack adds up the
 * hits and calls Explode, which plays the effects, hurts the enemies around and recycles the drum.
 * Recycling clears isActive, so later hits are refused until SetData makes the drum live again.
 */
#include "combat/OilDrumObs.h"

#include "combat/SceneParticleController.h"
#include "combat/ZombieObs.h"
#include "core/CameraFollow.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <vector>

namespace hl {

void OilDrumObs::Load(const Fields& fields) {
    fields.Get("effectRadius", effectRadius);
}

void OilDrumObs::SetData(int rowId) {
    (void)rowId;
    isActive = true;
    beAttackDamage = 0.0f;
    beAttackCount = 0;
}

bool OilDrumObs::BeAttack(float damage, int damageTims) {
    if (!isActive) return false;
    beAttackDamage += damage;
    beAttackCount += damageTims;
    // A hit can overshoot the limit: two bullets and then a beam tick make 6, which still sets it
    // off.
    if (beAttackCount < kHitsToExplode) return true;
    Explode();
    return true;
}

void OilDrumObs::Explode() {
    const glm::vec3 at = transform()->position();
    SceneParticleController::Play(kEffectName, at + glm::vec3(0.0f, 0.0f, -3.0f), kEffectTime);
    if (CameraFollow* camera = CameraFollow::Instance()) camera->Shake(kShakeStrength, kShakeTime);
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ArmFeiDanQiang);
    ZombieObs::BlastAround(at, effectRadius);
    Recycle();
}

}  // namespace hl
