#pragma once
// Plays named effects from "ParticlePool" at a place for a time. Scene singleton: Instance is set when
// the component is created and cleared when it goes.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace hl {

class GameObject;
class ParticleSystem;
class Pool;

class SceneParticleController : public Component {
  public:
    static SceneParticleController* Instance() { return instance_; }

    Pool* particlePool = nullptr;
    // The effect spawned last.
    Transform* particleTrans = nullptr;

    // Once when the game scene starts.
    void Init();
    // Spawns the effect at world pos (under parent when given, keeping that placement), plays it and,
    // when recycleTime >= 0, returns it after that many seconds. nullptr when the name is unknown.
    GameObject* PlayParticle(const std::string& name, const glm::vec3& pos, float recycleTime,
                             Transform* parent = nullptr);
    // Back to the pool now, or after `time` seconds of game time.
    void Recycle(GameObject* effect);
    void Recycle(GameObject* effect, float time);

    void Awake() override;
    void OnDestroy() override;

    // Plays through the scene's controller when there is one (logs nothing when not: tests and tools
    // run without effects).
    static GameObject* Play(const std::string& name, const glm::vec3& pos, float recycleTime,
                            Transform* parent = nullptr);

  private:
    static inline SceneParticleController* instance_ = nullptr;
    // Which play of each effect is current, so a timed recycle never cuts short a later play. An effect
    // back in the pool keeps its entry with 0 (no play), so playing it again allocates nothing.
    std::unordered_map<GameObject*, uint64_t> uses_;
    uint64_t nextUse_ = 0;
};

}  // namespace hl
