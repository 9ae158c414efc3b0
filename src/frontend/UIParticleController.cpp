/*
 * Plays short pooled particle effects and takes them back on a timer. The static entry forwards to
 * the live component, which spawns a template from the pool, restarts its particle systems and
 * schedules the return. A play number kept per effect ties each timer to its own play.
 */
#include "frontend/UIParticleController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/QualitySetting.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace hl {

namespace {
constexpr const char* kUiParticlePoolName = "UIParticlePool";

// Recurses through the whole subtree, because child objects carry their own layer and would
// otherwise stay on the old one.
void SetParticleLayer(GameObject* go, int layer) {
    go->layer = layer;
    for (Transform* child : go->transform()->children()) SetParticleLayer(child->gameObject(), layer);
}
}  // namespace

const char* UIParticleController::TemplateName(UIParticleType type) {
    switch (type) {
        case UIParticleType::ButtonClick: return "ButtonClick";
        case UIParticleType::LevelUpgrade: return "LevelUpgrade";
        case UIParticleType::SelectPlayer: return "SelectPlayer";
    }
    return "ButtonClick";
}

void UIParticleController::Awake() {
    Instance = this;
}

void UIParticleController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

GameObject* UIParticleController::PlayEffect(UIParticleType type, const glm::vec3& position, Transform* parent) {
    if (QualitySetting::Level() == DeviceQualityLevel::Low) return nullptr;
    const char* name = TemplateName(type);
    if (!Templates::Has(name)) {
        Log::Warning("UIParticleController: no effect template '{}'", name);
        return nullptr;
    }
    if (!pool_) pool_ = PoolManager::Get(kUiParticlePoolName);
    if (!pool_) return nullptr;
    GameObject* effect = pool_->Spawn(name, position);
    if (!effect) return nullptr;
    Transform* t = effect->transform();
    if (parent) {
        t->SetParent(parent, true);
        SetParticleLayer(effect, parent->gameObject()->layer);
    }
    t->SetPosition(position);
    effect->ForEachComponentInChildren<ParticleSystem>([](ParticleSystem* ps) {
        ps->Clear();
        ps->Play();
    });
    // Numbers start at 1, so the 0 that Recycle writes matches no play. The number also gives each
    // timer its own name.
    const uint64_t use = ++nextUse_;
    uses_[effect] = use;
    Invoke(std::string("UIParticle") + std::to_string(use), kPlayTime, [this, effect, use] { Recycle(effect, use); });
    return effect;
}

// If an effect is played as 5 and again as 8 before the first timer fires, the call for 5 finds 8
// and leaves it running.
void UIParticleController::Recycle(GameObject* effect, uint64_t use) {
    auto it = uses_.find(effect);
    if (it == uses_.end() || it->second != use) return;
    it->second = 0;
    if (!pool_ || !pool_->IsSpawned(effect)) return;
    // Leaves the menu parent first, so destroying that screen later cannot take the pooled object
    // with it.
    effect->transform()->SetParent(transform(), true);
    pool_->Despawn(effect);
}

GameObject* UIParticleController::Play(UIParticleType type, const glm::vec3& position, Transform* parent) {
    return Instance ? Instance->PlayEffect(type, position, parent) : nullptr;
}

}  // namespace hl
