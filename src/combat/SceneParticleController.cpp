/*
 * Spawns pooled effect objects, restarts their particle systems and hands them back to the pool,
 * at once or after a wait. Each play draws a new number from a rising counter, and uses_ holds the
 * number of an effect's current play; a delayed return carries the number it was started with and
 * acts only while the two agree. Init fills the pool and sizes that list up front, and
 * PlayParticle looks the pool up again if it is still missing.
 */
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
// Room in the list of plays for effects built in play beyond those built before it.
constexpr size_t kUsesSlack = 32;

// Built before play, as many of each as a hard fight keeps alive at once.
const std::pair<const char*, int> kPrewarm[] = {
    {"FX_shouji01_hg", 12}, {"FX_shouji02_hg", 28}, {"FX_siwang01_hg", 14}, {"FX_siwang02_hg", 10},
    {"FX_huoxing", 8},      {"FX_feidabaozha", 6},  {"FX_daoju02", 6},      {"FX_jiansu01", 16},
    {"FX_kuangbao01_hg", 2},
};

}  // namespace

Routine SceneParticleController::RecycleLater(SceneParticleController* owner, GameObject* effect, uint64_t use,
                                              float time) {
    co_await Wait(time);
    // The entry is looked up afresh after the wait, since uses_ may have grown and moved
    // meanwhile. Example: play 5 is returned early and the same object is spawned again as play 6;
    // the wait of play 5 then finds 6 and leaves it alone.
    const uint64_t* current = owner->UseOf(effect);
    if (current && *current == use) owner->Recycle(effect);
}

uint64_t* SceneParticleController::UseOf(GameObject* effect) {
    for (Use& u : uses_)
        if (u.first == effect) return &u.second;
    return nullptr;
}

void SceneParticleController::Awake() {
    instance_ = this;
}

void SceneParticleController::OnDestroy() {
    // Only the current holder clears the pointer, so a controller destroyed after its successor's
    // Awake does not unset the successor.
    if (instance_ == this) instance_ = nullptr;
}

void SceneParticleController::Init() {
    instance_ = this;
    particlePool = PoolManager::Get(kParticlePoolName);
    if (!particlePool) return;
    // Built before play, as many as a hard fight keeps alive at once (a fast gun's hits last 1.5 s
    // each, a death's smoke 4 s), so the fights themselves build nothing.
    size_t built = 0;
    for (const auto& [name, count] : kPrewarm) {
        if (Templates::Has(name) && particlePool->BuiltCount(name) < count) particlePool->Prewarm(name, count);
        built += static_cast<size_t>(particlePool->BuiltCount(name));
    }
    uses_.reserve(built + kUsesSlack);
}

GameObject* SceneParticleController::PlayParticle(const std::string& name, const glm::vec3& pos,
                                                  float recycleTime, Transform* parent) {
    if (!particlePool) particlePool = PoolManager::Get(kParticlePoolName);
    if (!particlePool) return nullptr;
    GameObject* effect = particlePool->Spawn(name, pos);
    if (!effect) return nullptr;
    Transform* t = effect->transform();
    if (parent) t->SetParent(parent, true);
    // Set after the parenting, so that pos stays the world position whatever the parent's own
    // placement is.
    t->SetPosition(pos);
    t->SetLocalScale(glm::vec3(1.0f));
    effect->ForEachComponentInChildren<ParticleSystem>([](ParticleSystem* ps) {
        ps->Clear();
        ps->Play();
    });
    particleTrans = t;
    const uint64_t use = ++nextUse_;
    if (uint64_t* current = UseOf(effect))
        *current = use;
    else
        uses_.emplace_back(effect, use);
    if (recycleTime >= 0.0f) StartRoutine(RecycleLater(this, effect, use, recycleTime));
    return effect;
}

void SceneParticleController::Recycle(GameObject* effect) {
    if (!effect || !particlePool) return;
    // Play numbers start at 1, so 0 matches no waiting return. It is written before the pool
    // check, so the play also ends here when the pool already has the object.
    if (uint64_t* current = UseOf(effect)) *current = 0;
    if (!particlePool->IsSpawned(effect)) return;
    effect->transform()->SetParent(transform(), true);
    particlePool->Despawn(effect);
}

void SceneParticleController::Recycle(GameObject* effect, float time) {
    if (!effect) return;
    const uint64_t* current = UseOf(effect);
    if (!current || *current == 0) return;
    StartRoutine(RecycleLater(this, effect, *current, time));
}

GameObject* SceneParticleController::Play(const std::string& name, const glm::vec3& pos, float recycleTime,
                                          Transform* parent) {
    return instance_ ? instance_->PlayParticle(name, pos, recycleTime, parent) : nullptr;
}

}  // namespace hl
