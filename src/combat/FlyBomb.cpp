#include "combat/FlyBomb.h"

#include "combat/FlyBombManager.h"
#include "combat/SceneParticleController.h"
#include "combat/ZombieObs.h"
#include "core/CameraFollow.h"
#include "core/HeroLocator.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <vector>

namespace hl {

// Runs while the game is paused too: a strike already falling finishes.
void FlyBomb::Update() {
    if (!isActive) return;
    const glm::vec3 down = -transform()->up();
    transform()->SetPosition(transform()->position() + down * speed * Time::deltaTime());
    const Transform* hero = HeroLocator::Get();
    // Below the band counts as well: a long frame must not carry a bomb past the hero's height, where it
    // would fall for ever and keep the hero protected.
    if (hero && transform()->position().y - hero->position().y < kExplodeHeight) Explore();
}

void FlyBomb::Explore() {
    if (!isActive) return;
    isActive = false;
    const glm::vec3 at = transform()->position();
    SceneParticleController::Play("FX_feidabaozha", at + glm::vec3(0.0f, 0.0f, -3.0f), kEffectTime);
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::ArmFeiDanQiang);
    ZombieObs::BlastAround(at, effectRadius);
    if (CameraFollow* camera = CameraFollow::Instance()) camera->Shake(kShakeStrength, kShakeTime);
    FlyBombManager::Instance().Recycle(gameObject());
}

void FlyBomb::Load(const Fields& fields) {
    fields.Get("speed", speed);
    fields.Get("effectRadius", effectRadius);
}

}  // namespace hl
