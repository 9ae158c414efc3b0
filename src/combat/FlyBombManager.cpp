/*
 * Starts a bomb strike and ends it. Launch raises isFlyBombing in GameData, spawns the bombs above
 * the hero and arms each with its speed; from there they fall by themselves and come back through
 * Recycle when they explode. The flag is one for the whole salvo, not a count. Each step looks the
 * pool up again rather than relying on the stored pointer.
 */
#include "combat/FlyBombManager.h"

#include "combat/FlyBomb.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "platform/audio/AudioManger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"

namespace hl {

namespace {
const std::string kBombPoolName = "DropItemPool";

Pool* BombScenePool() {
    Pool* pool = PoolManager::Find(kBombPoolName);
    return pool ? pool : PoolManager::Get(kBombPoolName);
}
}  // namespace

FlyBombManager& FlyBombManager::Instance() {
    static FlyBombManager instance;
    return instance;
}

void FlyBombManager::Init() {
    pool = BombScenePool();
    // One salvo's bombs are built before play, so the first launch builds nothing.
    if (pool && Templates::Has(kBombTemplate) && pool->BuiltCount(kBombTemplate) < itemCount)
        pool->Prewarm(kBombTemplate, itemCount);
}

void FlyBombManager::Launch() {
    pool = BombScenePool();
    const Transform* hero = HeroLocator::Get();
    // Leaves before the flag is raised: with no bomb to explode, nothing would lower it again.
    if (!pool || !hero) return;
    if (AudioManger::HasInstance()) AudioManger::Instance().PlaySound(SoundName::FlyBomb);
    GameData* data = GameData::Instance();
    if (data) data->isFlyBombing = true;
    const bool right = HeroLocator::FacesRight();
    int launched = 0;
    for (int i = 0; i < itemCount; ++i) {
        // Facing right the bombs start at x -23, -15, -7 and 1 from the hero, facing left at -1,
        // 7, 15 and 23. The 45 degree tilt carries each as far forward as it falls.
        const glm::vec3 offset =
            right ? glm::vec3(8.0f * i - 23.0f, 20.0f, 0.0f) : glm::vec3(8.0f * i - 1.0f, 20.0f, 0.0f);
        const glm::vec3 euler(0.0f, 0.0f, right ? 45.0f : -45.0f);
        pos = hero->position() + offset;
        GameObject* go = pool->Spawn(kBombTemplate, pos, Transform::Euler(euler));
        if (!go) continue;
        go->transform()->SetLocalEulerAngles(euler);
        go->transform()->SetPosition(pos);
        auto* bomb = go->GetComponent<FlyBomb>();
        if (!bomb) {
            Log::Error("Templates: bomb template '{}' has no FlyBomb component", kBombTemplate);
            pool->Despawn(go);
            continue;
        }
        // Speeds of 100, 80, 60 and 40 spread the explosions out. A sixth bomb would get 0 and
        // hang in the air.
        bomb->speed = 100.0f - 20.0f * i;
        bomb->isActive = true;
        ++launched;
    }
    // No bomb will ever explode to end the protection.
    if (launched == 0 && data) data->isFlyBombing = false;
}

void FlyBombManager::Recycle(GameObject* bomb) {
    if (GameData* data = GameData::Instance()) data->isFlyBombing = false;
    if (!bomb) return;
    pool = BombScenePool();
    if (pool && pool->IsSpawned(bomb)) pool->Despawn(bomb);
}

}  // namespace hl
