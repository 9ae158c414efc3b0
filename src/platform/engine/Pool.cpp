/*
 * Keeps one free list per template and a record of each instance built. Spawn takes an instance
 * from the free list or has Build make one, places it, activates it and notifies its components;
 * Despawn undoes this and returns it to the list. An instance destroyed elsewhere is dropped
 * through the engine's objectDestroyed event. Pools register by the name of their game object,
 * which is how PoolManager finds them.
 */
#include "platform/engine/Pool.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Templates.h"

#include <algorithm>
#include <map>

namespace hl {
namespace {
std::map<std::string, Pool*>& Registry() {
    static std::map<std::string, Pool*> pools;
    return pools;
}
}  // namespace

Pool* PoolManager::Get(const std::string& name) {
    if (Pool* p = Find(name)) return p;
    GameObject* go = GameObject::Create(name);
    return go->AddComponent<Pool>();
}

Pool* PoolManager::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void PoolManager::Add(Pool* p) {
    auto& r = Registry();
    if (auto it = r.find(p->poolName()); it != r.end() && it->second != p)
        Log::Warning("a second pool named '{}' replaces the first", p->poolName());
    r[p->poolName()] = p;
}

void PoolManager::Remove(Pool* p) {
    auto& r = Registry();
    // A pool that was replaced under its name must not unregister its successor when it is
    // destroyed.
    if (auto it = r.find(p->poolName()); it != r.end() && it->second == p) r.erase(it);
}

const std::string& Pool::poolName() const {
    return gameObject()->name;
}

void Pool::Awake() {
    PoolManager::Add(this);
    // Instances destroyed by scene code must not stay in the free lists.
    Engine::Get().objectDestroyed.Add(this, &Pool::Forget);
}

void Pool::OnDestroy() {
    Engine::Get().objectDestroyed.Remove(this, &Pool::Forget);
    PoolManager::Remove(this);
}

// Hears of objects from outside the pool too, and ignores those. The built counts stay as they
// are, since they count builds and not survivors.
void Pool::Forget(GameObject* go) {
    auto it = instances_.find(go);
    if (it == instances_.end()) return;
    if (it->second.spawned) --spawned_;
    auto& free = groups_[*it->second.templateName].free;
    std::erase(free, go);
    instances_.erase(it);
}

Pool::Group& Pool::GroupFor(const std::string& templateName) {
    auto it = groups_.find(templateName);
    if (it == groups_.end()) {
        it = groups_.emplace(templateName, Group{}).first;
        // Instances keep a pointer to this string. It stays valid because unordered_map does not
        // move its elements on a rehash and groups are never erased.
        it->second.templateName = templateName;
    }
    return it->second;
}

// The new instance is recorded as not spawned and is in no free list yet; the caller either spawns
// it or adds it to the list.
GameObject* Pool::Build(Group& g) {
    GameObject* go = Templates::Instantiate(g.templateName, transform(), false);
    if (!go) return nullptr;
    // Play attaches a few things to a pooled object (an effect on an enemy, a pickup's glow): their
    // place in its list of children is made while it is built.
    go->transform()->ReserveChildren(kSpareChildren);
    ++g.built;
    ++built_;
    instances_[go] = Instance{&g.templateName, false, nextSerial_++};
    return go;
}

int Pool::BuiltCount(const std::string& templateName) const {
    auto it = groups_.find(templateName);
    return it == groups_.end() ? 0 : it->second.built;
}

void Pool::NotifySpawned(GameObject* go, Pool* pool, bool spawned) {
    for (auto& c : go->components()) {
        if (spawned)
            c->OnSpawned(pool);
        else
            c->OnDespawned(pool);
    }
    for (Transform* t : go->transform()->children())
        NotifySpawned(t->gameObject(), pool, spawned);
}

GameObject* Pool::Spawn(const std::string& templateName, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    Group& g = GroupFor(templateName);
    GameObject* go = nullptr;
    if (!g.free.empty()) {
        go = g.free.back();
        g.free.pop_back();
    } else {
        go = Build(g);
        if (!go) {
            Log::Error("pool '{}' cannot spawn '{}'", poolName(), templateName);
            return nullptr;
        }
    }
    Transform* t = go->transform();
    // Parent first, then the world pose, then activation, so the object is already in place when
    // it wakes and when OnSpawned runs.
    t->SetParent(parent ? parent : transform(), false);
    t->SetPositionAndRotation(position, rotation);
    instances_[go].spawned = true;
    ++spawned_;
    go->SetActive(true);
    NotifySpawned(go, this, true);
    return go;
}

void Pool::Despawn(Transform* instance) {
    if (instance) Despawn(instance->gameObject());
}

void Pool::Despawn(GameObject* instance) {
    if (!instance) return;
    auto it = instances_.find(instance);
    if (it == instances_.end()) {
        Log::Error("pool '{}' was asked to despawn '{}', which it did not spawn", poolName(), instance->name);
        return;
    }
    if (!it->second.spawned) {
        Log::Warning("pool '{}': '{}' is already despawned", poolName(), instance->name);
        return;
    }
    // Cleared before the callbacks, so a second Despawn of the same object from OnDespawned ends
    // in the warning above instead of listing it as free twice.
    it->second.spawned = false;
    --spawned_;
    // Fetched before the callbacks because a spawn inside them can add to instances_ and
    // invalidate the iterator.
    std::string* name = it->second.templateName;
    NotifySpawned(instance, this, false);
    instance->SetActive(false);
    instance->transform()->SetParent(transform(), false);
    // Comes last, so a Spawn made from OnDespawned cannot be handed this half-retired instance.
    groups_[*name].free.push_back(instance);
}

void Pool::DespawnAll() {
    // Works on a copy, as callbacks may change instances_. Sorting by serial gives build order,
    // where the map's own order would depend on pointer hashes.
    std::vector<std::pair<uint64_t, GameObject*>> live;
    for (auto& [go, inst] : instances_)
        if (inst.spawned) live.emplace_back(inst.serial, const_cast<GameObject*>(go));
    std::sort(live.begin(), live.end());
    for (auto& [serial, go] : live)
        Despawn(go);
}

bool Pool::IsSpawned(const GameObject* instance) const {
    auto it = instances_.find(instance);
    return it != instances_.end() && it->second.spawned;
}

// The count is a target for free instances, not a number to build: with 3 free and a count of 5 it
// builds 2, and spawned instances do not count.
void Pool::Prewarm(const std::string& templateName, int count) {
    Group& g = GroupFor(templateName);
    while (static_cast<int>(g.free.size()) < count) {
        GameObject* go = Build(g);
        // Without this exit an unknown template would keep the loop running forever.
        if (!go) return;
        g.free.push_back(go);
    }
}

}  // namespace hl
