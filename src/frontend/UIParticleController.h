#pragma once
// The menus' little effects: a burst on a pressed button, a ring when a hero levels up, a sweep when
// the carousel turns. Each plays from the pool "UIParticlePool" for 3 seconds and goes back; on a
// low-quality device none is played. Scene singleton: Instance is set while the component lives.
#include "platform/engine/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <unordered_map>

namespace hl {

class Pool;

enum class UIParticleType { ButtonClick = 0, LevelUpgrade = 1, SelectPlayer = 2 };

class UIParticleController : public Component {
  public:
    static inline UIParticleController* Instance = nullptr;
    static constexpr float kPlayTime = 3.0f;

    // The effect's template name: the type's name ("ButtonClick", "LevelUpgrade", "SelectPlayer").
    static const char* TemplateName(UIParticleType type);

    // Spawns the effect at the world position, plays it and returns it to the pool 3 s later. Under
    // `parent` (when given) it takes the parent's render layer, so it shows on the parent's camera.
    // nullptr on a low-quality device or when the effect is missing.
    GameObject* PlayEffect(UIParticleType type, const glm::vec3& position, Transform* parent = nullptr);
    // Through the scene's controller, when there is one.
    static GameObject* Play(UIParticleType type, const glm::vec3& position, Transform* parent = nullptr);

    void Awake() override;
    void OnDestroy() override;

  private:
    void Recycle(GameObject* effect, uint64_t use);

    Pool* pool_ = nullptr;
    // Which play of each effect is current, so the timed return never cuts short a later play.
    std::unordered_map<GameObject*, uint64_t> uses_;
    uint64_t nextUse_ = 0;
};

}  // namespace hl
