#pragma once
// Plays named effects from "ParticlePool" at a place for a time. Scene singleton: Instance is set when
// the component is created and cleared when it goes.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <utility>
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
    // back in the pool keeps its entry with 0 (no play). A flat list with room for every effect built
    // before play, so that even an effect's first play allocates nothing.
    using Use = std::pair<GameObject*, uint64_t>;
    std::vector<Use> uses_;
    uint64_t nextUse_ = 0;
    uint64_t* UseOf(GameObject* effect);
    // The timed return of one play: the effect may have been returned early and be someone else's now.
    static Routine RecycleLater(SceneParticleController* owner, GameObject* effect, uint64_t use, float time);
};

}  // namespace hl
