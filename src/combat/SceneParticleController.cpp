#include "combat/SceneParticleController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"

#include <utility>
#include <vector>

namespace hl {

namespace {
const std::string kParticlePoolName = "ParticlePool";

// Built before play, as many of each as a hard fight keeps alive at once.
const std::pair<const char*, int> kPrewarm[] = {
    {"FX_shouji01_hg", 12}, {"FX_shouji02_hg", 28}, {"FX_siwang01_hg", 14}, {"FX_siwang02_hg", 10},
    {"FX_huoxing", 8},      {"FX_feidabaozha", 6},  {"FX_daoju02", 6},      {"FX_jiansu01", 16},
    {"FX_kuangbao01_hg", 2},
};

Routine RecycleLater(SceneParticleController* owner, GameObject* effect, uint64_t use, float time,
                     const std::unordered_map<GameObject*, uint64_t>* uses) {
    co_await Wait(time);
    // The owner may have returned the effect early and someone else be using it now.
    auto it = uses->find(effect);
    if (it != uses->end() && it->second == use) owner->Recycle(effect);
}
}  // namespace

void SceneParticleController::Awake() {
    instance_ = this;
}

void SceneParticleController::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void SceneParticleController::Init() {
    instance_ = this;
    particlePool = PoolManager::Get(kParticlePoolName);
    if (!particlePool) return;
    // Built before play, as many as a hard fight keeps alive at once (a fast gun's hits last 1.5 s
    // each, a death's smoke 4 s), so the fights themselves build nothing.
    for (const auto& [name, count] : kPrewarm) {
        if (Templates::Has(name) && particlePool->BuiltCount(name) < count) particlePool->Prewarm(name, count);
    }
}

GameObject* SceneParticleController::PlayParticle(const std::string& name, const glm::vec3& pos,
                                                  float recycleTime, Transform* parent) {
    if (!particlePool) particlePool = PoolManager::Get(kParticlePoolName);
    if (!particlePool) return nullptr;
    GameObject* effect = particlePool->Spawn(name, pos);
    if (!effect) return nullptr;
    Transform* t = effect->transform();
    if (parent) t->SetParent(parent, true);
    t->SetPosition(pos);
    t->SetLocalScale(glm::vec3(1.0f));
    effect->ForEachComponentInChildren<ParticleSystem>([](ParticleSystem* ps) {
        ps->Clear();
        ps->Play();
    });
    particleTrans = t;
    const uint64_t use = ++nextUse_;
    uses_[effect] = use;
    if (recycleTime >= 0.0f) StartRoutine(RecycleLater(this, effect, use, recycleTime, &uses_));
    return effect;
}

void SceneParticleController::Recycle(GameObject* effect) {
    if (!effect || !particlePool) return;
    if (auto it = uses_.find(effect); it != uses_.end()) it->second = 0;
    if (!particlePool->IsSpawned(effect)) return;
    effect->transform()->SetParent(transform(), true);
    particlePool->Despawn(effect);
}

void SceneParticleController::Recycle(GameObject* effect, float time) {
    if (!effect) return;
    auto it = uses_.find(effect);
    if (it == uses_.end() || it->second == 0) return;
    StartRoutine(RecycleLater(this, effect, it->second, time, &uses_));
}

GameObject* SceneParticleController::Play(const std::string& name, const glm::vec3& pos, float recycleTime,
                                          Transform* parent) {
    return instance_ ? instance_->PlayParticle(name, pos, recycleTime, parent) : nullptr;
}

}  // namespace hl
