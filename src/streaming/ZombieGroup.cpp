/*
 * Releases a section's enemy waves by time and spawns their enemies one by one. Init clears the
 * state, CreateZombieGroupById then attaches the parsed waves, and after that ReleaseWaves moves
 * due waves into zombieList while SpawnQueued empties it through CreatePrefab. The two steps are
 * linked by flags: createFlag opens spawning, and recycleFlag tells SpawnQueued that no more waves
 * will come, so an empty queue means the group is finished. The section manager, when there is
 * one, can hold both steps back and is told about releases, spawns and the end of the group.
 */
#include "streaming/ZombieGroup.h"

#include "combat/ZombieObs.h"
#include "core/CameraFollow.h"
#include "core/GameData.h"
#include "core/HeroLocator.h"
#include "data/ConvertTool.h"
#include "data/LevelContentParser.h"
#include "data/ZombieGroupData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "progress/PlayerData.h"
#include "streaming/CreateSectionManager.h"
#include "streaming/ItemOtherInfo.h"
#include "streaming/ZombieSection.h"

namespace hl {

namespace {

bool GamePaused() {
    GameData* data = GameData::Instance();
    return data && data->IsPause();
}

}  // namespace

std::vector<ZombieWaveStru> ZombieGroup::ExplainZombieGroupContentStr(const std::string& strContent,
                                                                      const std::string& source) {
    return LevelContentParser::ZombieGroup(strContent, source);
}

std::vector<ZombieItemStru> ZombieGroup::ExplainZombieListContentStr(const std::string& strContent,
                                                                     const std::string& source) {
    return LevelContentParser::ZombieList(strContent, source);
}

// Puts a new or reused group back to its unstarted state. It must run before
// CreateZombieGroupById, because it drops the waves and the section link which that call sets. A
// time of 0 in nextSpawnTime or nextCreateTime means not started yet.
void ZombieGroup::Init(int index) {
    itemPool = PoolManager::Get("ItemPool");
    tableIndex = index;
    preFlag = false;
    CreateSectionManager* manager = CreateSectionManager::Instance();
    // The endless mode has no road to wait for, so the flag is set from the start. Without a
    // manager the player's saved mode decides.
    roadFlag = manager ? manager->IsEndlessRun() : PlayerData::Instance().IsWuJinGameMode();
    nextSpawnTime = 0.0f;
    nextCreateTime = 0.0f;
    waveIndex = 0;
    waveCount = 0;
    waveList.reset();
    deltaTime = 0.0f;
    zombieSection = nullptr;
    zombieList.clear();
    createFlag = false;
    recycleFlag = false;
}

std::shared_ptr<const std::vector<ZombieWaveStru>> ZombieGroup::ParsedWaves(int Id) {
    auto& cache = CreateSectionManager::zombieCacheTable;
    auto it = cache.find(Id);
    if (it == cache.end()) {
        const std::string source = "Data/ZombieGroupData row " + std::to_string(Id) + ", column Content";
        auto parsed = ExplainZombieGroupContentStr(ZombieGroupData::Instance().GetContent(Id), source);
        // A group without waves stays, empty: once armed it hands over to the next section at once, so
        // one broken row does not stop the enemies of the rest of the level.
        if (parsed.empty()) {
            Log::Error("Data Error: {}: the zombie group has no wave that can be read; it releases nothing",
                       source);
        }
        // An empty result is cached as well, so a broken row is parsed and logged once, not for
        // each section that uses it.
        it = cache.emplace(Id, std::make_shared<const std::vector<ZombieWaveStru>>(std::move(parsed))).first;
    }
    return it->second;
}

void ZombieGroup::CreateZombieGroupById(int Id) {
    waveList = ParsedWaves(Id);
    waveCount = static_cast<int>(waveList->size());
    // Room for every enemy of the group at once, so that releasing waves does not grow the queue.
    zombieList.reserve(static_cast<size_t>(TotalZombieCount()));
    deltaTime = ZombieGroupData::Instance().GetDeltaTime(Id);
    // The section is found through the parent, so the group must already hang below it when this
    // runs. Without one the group still works, but steps itself.
    Transform* parent = transform()->parent();
    zombieSection = parent ? parent->gameObject()->GetComponent<ZombieSection>() : nullptr;
    if (zombieSection) zombieSection->IsHasBoss = CheckHasBoss();
}

bool ZombieGroup::CheckHasBoss() const {
    if (!waveList) return false;
    for (const ZombieWaveStru& wave : *waveList) {
        for (const ZombieItemStru& item : wave.zombieDataList) {
            // A case-sensitive substring test: any template name containing "Boss" counts,
            // wherever in the name it stands.
            if (item.prefabName.find("Boss") != std::string::npos) return true;
        }
    }
    return false;
}

int ZombieGroup::TotalZombieCount() const {
    int total = 0;
    if (waveList) {
        for (const ZombieWaveStru& wave : *waveList)
            total += static_cast<int>(wave.zombieDataList.size());
    }
    return total;
}

void ZombieGroup::AddZombieCount() {
    if (CreateSectionManager* manager = CreateSectionManager::Instance())
        manager->AddZombieCount(TotalZombieCount());
}

bool ZombieGroup::IsManaged() const {
    CreateSectionManager* manager = CreateSectionManager::Instance();
    // The links must agree in both directions. A holder that was handed back may still point to
    // its old section, but that section no longer points to it.
    return manager && zombieSection && zombieSection->zombieGroupScr == this &&
           manager->GetSection(tableIndex) == zombieSection;
}

bool ZombieGroup::IsLive() const {
    // Unlike IsManaged this does not ask the manager whether the section is still listed, but it
    // does require the object to be active.
    return gameObject()->activeInHierarchy() && zombieSection && zombieSection->zombieGroupScr == this;
}

void ZombieGroup::Update() {
    if (IsManaged())
        CreateSectionManager::Instance()->StepZombieGroups();
    else
        ReleaseWaves();
}

void ZombieGroup::FixedUpdate() {
    if (IsManaged())
        CreateSectionManager::Instance()->FixedStepZombieGroups();
    else
        SpawnQueued();
}

void ZombieGroup::ReleaseWaves() {
    // Both flags are needed, and finishing clears both, so the closing block below runs once per
    // arming.
    if (!preFlag || !roadFlag) return;
    CreateSectionManager* manager = CreateSectionManager::Instance();
    // The clock runs on while the cap holds, so a wave that falls due meanwhile goes out on the
    // first step after the cap is lifted.
    if (manager && manager->maxZombieCountFlag) return;
    // Only a group that has not started can be beyond the lead: the hero's section never goes back.
    if (manager && !manager->IsWithinGroupLead(tableIndex)) return;
    if (GamePaused()) {
        // The wait of the coming wave stands still during a pause.
        if (nextSpawnTime != 0.0f) nextSpawnTime += Time::deltaTime();
        return;
    }
    // Reached on the call after the last wave was queued. The next group is armed here although
    // this queue may still hold enemies.
    if (waveIndex >= waveCount) {
        preFlag = false;
        roadFlag = false;
        Log::Info("zombie group of section {}: all {} waves released", tableIndex, waveCount);
        if (manager) manager->ActivePreFlagById(tableIndex + 1);
        recycleFlag = true;
        // A group without waves never started; it still has to be taken away.
        createFlag = true;
        return;
    }
    const float now = Time::time();
    // First step of an armed group: with now 10 and a waitTime of 2 the first wave is due at 12
    // and goes out on the first frame later than that.
    if (nextSpawnTime == 0.0f) {
        createFlag = true;
        nextSpawnTime = now + (*waveList)[waveIndex].waitTime;
        Log::Info("zombie group of section {} started", tableIndex);
    }
    if (nextSpawnTime < now) {
        const ZombieWaveStru& wave = (*waveList)[waveIndex];
        // Pointers are queued, not copies; they stay valid because waveList shares ownership of
        // the parsed waves.
        for (const ZombieItemStru& item : wave.zombieDataList)
            zombieList.push_back(&item);
        Log::Info("zombie group of section {}: wave {} released ({} enemies)", tableIndex, waveIndex,
                  wave.zombieDataList.size());
        if (manager) manager->CountWaveReleased();
        ++waveIndex;
        // Counted from the actual release, not from the planned time: a wave due at 12 but
        // released at 12.5 puts one with waitTime 3 at 15.5.
        if (waveIndex < waveCount) nextSpawnTime = now + (*waveList)[waveIndex].waitTime;
    }
}

void ZombieGroup::SpawnQueued() {
    if (!createFlag) return;
    CreateSectionManager* manager = CreateSectionManager::Instance();
    const bool lastSection = zombieSection && zombieSection->IsLastSection;
    // stopCreateZombie does not hold back the last section, whose enemies keep coming.
    if (manager && manager->stopCreateZombie && !lastSection) return;
    if (manager && manager->maxZombieCountFlag) return;
    if (GamePaused()) return;
    const float now = Time::time();
    // The first enemy comes at once. With deltaTime 0.5 and a spawn at 20, the next follows on the
    // first fixed step after 20.5.
    if (!zombieList.empty() && (nextCreateTime == 0.0f || nextCreateTime < now)) {
        const ZombieItemStru* item = zombieList.front();
        // Popping may clear the queue's storage, but item points into waveList and remains usable.
        zombieList.pop_front();
        // The result is not looked at: an enemy that cannot be set up is dropped and still uses up
        // its interval.
        CreatePrefab(*item);
        nextCreateTime = now + deltaTime;
    }
    if (zombieList.empty() && recycleFlag) {
        // Asked once; the group is gone at the end of the frame.
        createFlag = false;
        if (manager) manager->RecycleZombieGroupById(tableIndex);
    }
}

GameObject* ZombieGroup::CreatePrefab(const ZombieItemStru& itemStru) {
    if (!itemPool) itemPool = PoolManager::Get("ItemPool");
    GameObject* zombie = itemPool->Spawn(itemStru.prefabName);
    if (!zombie) {
        Log::Error("Data Error: zombie group of section {}: enemy {} template \"{}\" cannot be spawned",
                   tableIndex, itemStru.itemId, itemStru.prefabName);
        return nullptr;
    }
    auto* obs = zombie->GetComponent<ZombieObs>();
    int id = 0;
    // Checked before anything on the object is changed, so a failure can hand it straight back to
    // the pool. The manager is neither given nor told to count such an enemy.
    if (!obs || !ConvertTool::TryParse(itemStru.itemId, id)) {
        Log::Error("Data Error: zombie group of section {}: enemy {} (\"{}\") cannot be set up: {}",
                   tableIndex, itemStru.itemId, itemStru.prefabName,
                   obs ? "its id is not a number" : "the template carries no ZombieObs");
        itemPool->Despawn(zombie);
        return nullptr;
    }

    bool anchored = true;
    // If the hero or the camera cannot be found, the anchor stays at the origin and the item's
    // position acts as a world position.
    glm::vec3 anchor(0.0f);
    switch (itemStru.positionType) {
        case PositionType::PlayerPosition:
            if (Transform* hero = HeroLocator::Get()) anchor = hero->position();
            break;
        case PositionType::CameraPosition:
            if (Camera* camera = Camera::main())
                anchor = camera->transform()->position();
            else if (CameraFollow* follow = CameraFollow::Instance())
                anchor = follow->transform()->position();
            break;
        case PositionType::RoadPosition:
            anchor = transform()->parent() ? transform()->parent()->position() : transform()->position();
            break;
        default:
            anchored = false;
            break;
    }
    // An anchor at x 40 and an item offset of 6 put the enemy at x 46. For other position types
    // the item's position is not applied and the enemy stays where the pool put it.
    if (anchored) zombie->transform()->SetPosition(anchor + itemStru.position);
    zombie->transform()->SetLocalRotation(itemStru.rotation);
    zombie->transform()->SetLocalScale(itemStru.scale);

    obs->Init();
    ItemOtherInfo::Instance().SetOtherInfoOfTrans(zombie, itemStru.otherInfo);
    obs->SetData(id);
    obs->SetZombieLayer(0);
    if (CreateSectionManager* manager = CreateSectionManager::Instance()) {
        manager->AddZombieToList(zombie);
        manager->CountEnemySpawned();
    }
    Log::Info("zombie group of section {}: enemy {} ({}) spawned at x {}", tableIndex, itemStru.itemId,
              zombie->name, zombie->transform()->position().x);
    return zombie;
}

}  // namespace hl
