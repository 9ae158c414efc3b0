/*
 * Builds one section of the level from table rows and takes it apart again piece by piece.
 * CreateSectionById walks the section's entries and makes a zombie, road or prop group for each as
 * a child of this object. The three Recycle methods can be called in any order; each moves its
 * group out from under the section and ends in DestroyIfEmpty, which retires the section once no
 * child is left. The child count thus decides the section's lifetime, so a group has to be
 * reparented before that check, not merely marked for destruction.
 */
#include "streaming/ZombieSection.h"

#include "data/ConvertTool.h"
#include "data/LevelContentParser.h"
#include "data/RoadGroupData.h"
#include "data/SectionData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Pool.h"
#include "platform/engine/Transform.h"
#include "streaming/CreateSectionManager.h"
#include "streaming/PropGroup.h"
#include "streaming/RoadGroup.h"
#include "streaming/ZombieGroup.h"

#include <memory>

namespace hl {

namespace {

// Where recycled groups are parked until the pool or the end of the frame takes them.
Transform* ManagerTransform() {
    // Null without a manager, in which case SetParent(ManagerTransform()) detaches the object from
    // the section without giving it a new parent.
    CreateSectionManager* manager = CreateSectionManager::Instance();
    return manager ? manager->transform() : nullptr;
}

std::string CellSource(const char* table, int id) {
    return std::string("Data/") + table + " row " + std::to_string(id) + ", column Content";
}

}  // namespace

std::vector<SectionStru> ZombieSection::ExplainSectionContentStr(const std::string& strContent,
                                                                 const std::string& source) {
    return LevelContentParser::Section(strContent, source);
}

std::optional<RoadStru> ZombieSection::ExplainRoadContentStr(const std::string& strContent,
                                                             const std::string& source) {
    return LevelContentParser::Road(strContent, source);
}

// Resets a new or reused section. Clearing destroyed_ matters most: left set from the previous
// use, it would keep DestroyIfEmpty from ever retiring the section again.
void ZombieSection::Init(int index) {
    itemPool = PoolManager::Get("ItemPool");
    tableIndex = index;
    zombieGroupScr = nullptr;
    roadGroupScr = nullptr;
    propGroupScr = nullptr;
    destroyed_ = false;
    IsAddxMin = false;
    IsPlayerEnter = false;
    IsLastSection = false;
    IsHasBoss = false;
}

std::shared_ptr<const std::vector<SectionStru>> ZombieSection::ParsedSection(int Id) {
    auto& cache = CreateSectionManager::sectionCacheTable;
    auto it = cache.find(Id);
    if (it == cache.end()) {
        const std::string source = CellSource("SectionData", Id);
        auto parsed = ExplainSectionContentStr(SectionData::Instance().GetContent(Id), source);
        if (parsed.empty()) Log::Error("Data Error: {}: the section has no group that can be built", source);
        // Empty results are cached too, so the error above appears once per row and later sections
        // with this Id simply build nothing.
        it = cache.emplace(Id, std::make_shared<const std::vector<SectionStru>>(std::move(parsed))).first;
    }
    return it->second;
}

void ZombieSection::CreateSectionById(int Id) {
    // A section whose content gave nothing was reported when it was parsed.
    const auto parsed = ParsedSection(Id);
    const std::vector<SectionStru>& entries = *parsed;
    for (const SectionStru& entry : entries) {
        if (entry.prefabName == "ZombieGroup") {
            CreateZombieGroupById(entry.itemId);
        } else if (entry.prefabName == "RoadGroup") {
            CreateRoadGroupById(entry.itemId);
        } else if (entry.prefabName == "PropGroup") {
            CreatePropGroupById(entry.itemId);
        } else {
            Log::Error("Data Error: {}: \"{}\" is not a group kind; the rest of the section is left out",
                       CellSource("SectionData", Id), entry.prefabName);
            // Groups built from earlier entries stay; only the entries from here on are dropped.
            break;
        }
    }
}

void ZombieSection::CreateZombieGroupById(int Id) {
    if (CreateSectionManager* manager = CreateSectionManager::Instance()) {
        // The group is placed below this section from the beginning, because it looks up its
        // owning section through its parent.
        zombieGroupScr = manager->TakeZombieGroupHolder(Id, transform());
    } else {
        zombieGroupScr = GameObject::Create("ZombieGroup:" + std::to_string(Id), transform())
                             ->AddComponent<ZombieGroup>();
    }
    GameObject* go = zombieGroupScr->gameObject();
    // Init first: it clears the waves and the section link that the next call fills in. That call
    // also sets IsHasBoss, which is why the log comes last.
    zombieGroupScr->Init(tableIndex);
    zombieGroupScr->CreateZombieGroupById(Id);
    Log::Info("section {}: {} created ({} waves, {} enemies{})", tableIndex, go->name,
              zombieGroupScr->waveCount, zombieGroupScr->TotalZombieCount(), IsHasBoss ? ", boss" : "");
}

// Returns the cached road of row Id, or nullptr when the row could not be parsed. The pointer
// leads into the cache entry itself, so it is valid only as long as that entry is.
const RoadStru* ZombieSection::ParsedRoad(int Id) {
    auto& cache = CreateSectionManager::roadCacheTable;
    auto it = cache.find(Id);
    if (it == cache.end()) {
        const std::string source = CellSource("RoadGroupData", Id);
        auto parsed = ExplainRoadContentStr(RoadGroupData::Instance().GetContent(Id), source);
        if (!parsed) Log::Error("Data Error: {}: the road group cannot be built", source);
        // A failed parse is stored as an empty optional, which keeps later calls from parsing and
        // logging the same row again.
        it = cache.emplace(Id, std::move(parsed)).first;
    }
    return it->second ? &*it->second : nullptr;
}

void ZombieSection::CreateRoadGroupById(int Id) {
    // Reported when it was parsed.
    const RoadStru* parsedRoad = ParsedRoad(Id);
    // On this and the other failures below roadGroupScr is left as it was, null after Init.
    // RecycleRoadGroup accepts that and goes on to the empty check.
    if (!parsedRoad) return;
    const RoadStru& road = *parsedRoad;
    if (!itemPool) itemPool = PoolManager::Get("ItemPool");
    GameObject* go =
        itemPool->Spawn(road.prefabName, transform()->position(), transform()->rotation(), transform());
    if (!go) {
        Log::Error("Data Error: {}: road group template \"{}\" cannot be spawned",
                   CellSource("RoadGroupData", Id), road.prefabName);
        return;
    }
    auto* group = go->GetComponent<RoadGroup>();
    if (!group) {
        Log::Error("Data Error: {}: template \"{}\" carries no RoadGroup", CellSource("RoadGroupData", Id),
                   road.prefabName);
        // The object is already a child of the section, and it came from the pool, so it is
        // returned there rather than destroyed.
        itemPool->Despawn(go);
        return;
    }
    // The road sits exactly on its section: zero offset and the identity rotation (w comes first
    // in glm::quat), whatever pose the pooled object had before.
    go->transform()->SetLocalPosition(glm::vec3(0.0f));
    go->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Built piece by piece into the name's own room: a pooled road group keeps it from its earlier uses.
    go->name.assign("RoadGroup-Id:").append(std::to_string(Id)).append("-Length:").append(
        ConvertTool::ToText(road.roadLength));
    // Published only after the checks have passed, so a non-null roadGroupScr means a spawned
    // object that carries a RoadGroup.
    roadGroupScr = group;
    group->Init(road.roadLength);
    Log::Info("section {}: {} created", tableIndex, go->name);
}

void ZombieSection::CreatePropGroupById(int Id) {
    if (CreateSectionManager* manager = CreateSectionManager::Instance()) {
        propGroupScr = manager->TakePropGroupHolder(Id, transform());
    } else {
        propGroupScr =
            GameObject::Create("PropGroup:" + std::to_string(Id), transform())->AddComponent<PropGroup>();
    }
    GameObject* go = propGroupScr->gameObject();
    // Init precedes the filling, as for the zombie group; the items are counted for the log as
    // children of the group once it is filled.
    propGroupScr->Init();
    propGroupScr->CreatePropGroupById(Id);
    Log::Info("section {}: {} created ({} items)", tableIndex, go->name, go->transform()->childCount());
}

void ZombieSection::RecycleRoadGroup() {
    if (roadGroupScr) {
        GameObject* go = roadGroupScr->gameObject();
        // The pointer is dropped before the object is given away, so a second call finds nothing
        // to recycle and only repeats the empty check.
        roadGroupScr = nullptr;
        // Moved out first, so the section's child count falls at once, whatever Despawn does with
        // the object's parent.
        go->transform()->SetParent(ManagerTransform());
        if (itemPool) itemPool->Despawn(go);
        Log::Info("section {}: road group recycled", tableIndex);
    }
    DestroyIfEmpty();
}

void ZombieSection::RecyclePropGroup() {
    if (propGroupScr) {
        Transform* group = propGroupScr->transform();
        // Each SetParent takes the child out of this list, so index 0 is the next item every time
        // and the loop ends when the group is empty. The items have to leave before the holder
        // does, or they would go along with it.
        while (group->childCount() > 0) {
            Transform* child = group->GetChild(0);
            child->SetParent(ManagerTransform());
            // An item the pool still counts as out goes back even when something switched it off;
            // otherwise the pool would lose it for good.
            if (itemPool && itemPool->IsSpawned(child->gameObject())) itemPool->Despawn(child->gameObject());
        }
        PropGroup* holder = propGroupScr;
        propGroupScr = nullptr;
        if (CreateSectionManager* manager = CreateSectionManager::Instance()) {
            manager->ReturnHolder(holder);
        } else {
            group->SetParent(ManagerTransform());
            GameObject::Destroy(group->gameObject());
        }
        Log::Info("section {}: prop group recycled", tableIndex);
    }
    DestroyIfEmpty();
}

void ZombieSection::RecycleZombieGroup() {
    if (zombieGroupScr) {
        ZombieGroup* holder = zombieGroupScr;
        // Cleared before the holder is returned: from here on the group's IsLive and IsManaged are
        // false, even if it still remembers this section.
        zombieGroupScr = nullptr;
        if (CreateSectionManager* manager = CreateSectionManager::Instance()) {
            manager->ReturnHolder(holder);
        } else {
            // Destruction waits for the end of the frame, so the group is moved away now for
            // DestroyIfEmpty to see the section without it.
            holder->transform()->SetParent(ManagerTransform());
            GameObject::Destroy(holder->gameObject());
        }
        Log::Info("section {}: zombie group recycled", tableIndex);
    }
    DestroyIfEmpty();
}

void ZombieSection::DestroyIfEmpty() {
    // Runs after every recycle call, also one that found nothing. With road, prop and zombie
    // groups present the first two calls stop here and the third passes; destroyed_ stops any call
    // after that.
    if (destroyed_ || transform()->childCount() > 0) return;
    destroyed_ = true;
    // Forgotten at once, so nothing reaches a section that is on its way out.
    if (CreateSectionManager* manager = CreateSectionManager::Instance()) {
        // The slot is released only if it still holds this section; another one may have been
        // entered under the same index.
        if (manager->GetSection(tableIndex) == this) manager->RecycleSectionById(tableIndex);
        manager->CountSectionDestroyed();
    }
    Log::Info("section {} recycled: {}", tableIndex, gameObject()->name);
    if (CreateSectionManager* manager = CreateSectionManager::Instance())
        manager->ReturnHolder(this);
    else
        GameObject::Destroy(gameObject());
}

// Covers a section destroyed by other means than DestroyIfEmpty, so the manager keeps no pointer
// to it. After a normal retirement the slot no longer holds this section and nothing happens.
void ZombieSection::OnDestroy() {
    CreateSectionManager* manager = CreateSectionManager::Instance();
    if (manager && manager->GetSection(tableIndex) == this) manager->RecycleSectionById(tableIndex);
}

}  // namespace hl
