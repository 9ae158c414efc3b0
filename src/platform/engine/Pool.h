#pragma once
// A named object pool ("RoadPool", "ItemPool", ...). Spawn reuses an inactive instance of a template or
// builds a new one; Despawn deactivates it and parents it back under the pool. Play reaches a steady state
// when BuiltCount stops growing.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <unordered_map>
#include <vector>

namespace hl {

class Pool : public Component {
  public:
    // Children a built instance has room for beyond its template's own.
    static constexpr int kSpareChildren = 2;

    const std::string& poolName() const;

    // Places the instance at a world position and rotation, under `parent` (the pool when null), then
    // activates it; its components hear OnSpawned. nullptr (logged) when the template is unknown.
    GameObject* Spawn(const std::string& templateName, const glm::vec3& position = glm::vec3(0.0f),
                      const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                      Transform* parent = nullptr);
    void Despawn(GameObject* instance);
    void Despawn(Transform* instance);
    void DespawnAll();
    bool IsSpawned(const GameObject* instance) const;
    // Builds instances ahead of play so the first waves do not stall.
    void Prewarm(const std::string& templateName, int count);

    int BuiltCount() const { return built_; }
    int BuiltCount(const std::string& templateName) const;
    int SpawnedCount() const { return spawned_; }

    void Awake() override;
    void OnDestroy() override;

  private:
    struct Instance {
        std::string* templateName;
        bool spawned;
        uint64_t serial;  // build order, for deterministic bulk operations
    };
    struct Group {
        std::string templateName;
        std::vector<GameObject*> free;
        int built = 0;
    };
    Group& GroupFor(const std::string& templateName);
    GameObject* Build(Group& g);
    void Forget(GameObject* go);
    static void NotifySpawned(GameObject* go, Pool* pool, bool spawned);

    std::unordered_map<std::string, Group> groups_;
    std::unordered_map<const GameObject*, Instance> instances_;
    int built_ = 0;
    int spawned_ = 0;
    uint64_t nextSerial_ = 0;
};

// The pools of the running scene by name.
class PoolManager {
  public:
    // The pool of that name; made (as a scene object of that name) when missing.
    static Pool* Get(const std::string& name);
    static Pool* Find(const std::string& name);

  private:
    friend class Pool;
    static void Add(Pool* p);
    static void Remove(Pool* p);
};

}  // namespace hl
