/*
 * Keeps one shield effect as a child of this object and switches it on and off instead of spawning
 * it each time. Init stores the effect's transform, and Show and Hide work through it, so before
 * Init, or when the spawn failed, both do nothing.
 */
#include "core/PlayerParticleControllor.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/render/ParticleSystem.h"

namespace hl {

void PlayerParticleControllor::Awake() {
    instance_ = this;
}

void PlayerParticleControllor::OnDestroy() {
    // Another instance may have taken the pointer since; only its current holder clears it.
    if (instance_ == this) instance_ = nullptr;
}

void PlayerParticleControllor::Init() {
    particlePool = PoolManager::Get("ParticlePool");
    GameObject* shield =
        particlePool->Spawn(kShieldEffect, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), transform());
    if (!shield) {
        Log::Error("PlayerParticleControllor: no shield effect \"{}\" in ParticlePool", kShieldEffect);
        return;
    }
    protectShieldTran = shield->transform();
    protectShieldTran->SetLocalPosition(glm::vec3(0.0f));
    protectShieldPS = shield->GetComponentInChildren<ParticleSystem>(true);
    shield->SetActive(false);
}

void PlayerParticleControllor::Show(PlayerParticleType type) {
    if (type != PlayerParticleType::ProtectShield || !protectShieldTran) return;
    protectShieldTran->gameObject()->SetActive(true);
    // Null when the effect has no particle system; the object is still shown.
    if (protectShieldPS) protectShieldPS->Play();
}

void PlayerParticleControllor::Hide(PlayerParticleType type) {
    if (type != PlayerParticleType::ProtectShield || !protectShieldTran) return;
    if (protectShieldPS) protectShieldPS->Stop();
    protectShieldTran->gameObject()->SetActive(false);
}

}  // namespace hl
