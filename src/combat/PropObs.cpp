#include "combat/PropObs.h"

#include "combat/SceneParticleController.h"
#include "core/GameData.h"
#include "core/PlayerController.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Transform.h"

namespace hl {

namespace {

static_assert(sizeof(GameData::pickupCounts) / sizeof(int) == kPropKindCount, "one count per kind of pickup");

// The sparkle shows a little above and in front of the hero.
const glm::vec3 kCollectEffectOffset(0.0f, 2.4f, -1.5f);

}  // namespace

const char* PropKindName(PropKind kind) {
    switch (kind) {
        case PropKind::Coin:
            return "coin";
        case PropKind::Blood:
            return "healthBottle";
        case PropKind::Shield:
            return "shield";
        case PropKind::BulletTime:
            return "slowMotion";
        case PropKind::FlyBomb:
            return "bombStrike";
        case PropKind::Weapon:
            return "weapon";
        case PropKind::Badge:
            return "badge";
        case PropKind::ColorEgg:
            return "colourEgg";
        case PropKind::DamageDouble:
            return "damageBoost";
        case PropKind::None:
            break;
    }
    return "pickup";
}

void PropObs::Init() {
    ItemBase::Init();
    isActive = true;
}

void PropObs::Load(const Fields& fields) {
    fields.Get("id", id);
}

bool PropObs::Collect() {
    GameObject* go = gameObject();
    if (!isActive || !go->activeInHierarchy()) return false;
    if (pool && !pool->IsSpawned(go)) {
        // Back in its pool already (its section was recycled this step): nothing to take.
        isActive = false;
        return false;
    }
    GameData* data = GameData::Instance();
    PlayerController* hero = PlayerController::Instance();
    // The run is over: the pickup stays where it is and gives nothing.
    if (!data || data->IsWin || data->curHp() <= 0.0f || (hero && hero->isDead)) return false;
    isActive = false;
    if (hero) {
        Transform* at = hero->transform();
        SceneParticleController::Play(kCollectEffect, at->position() + kCollectEffectOffset,
                                      kCollectEffectTime, at);
    }
    if (kind_ != PropKind::None) ++data->pickupCounts[static_cast<int>(kind_)];
    if (pool) pool->Despawn(go);
    return true;
}

}  // namespace hl
