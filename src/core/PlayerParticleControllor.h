#pragma once
// The effects that travel with the hero: the protect shield, spawned once at scene start and shown or
// hidden as the shield comes and goes.
#include "platform/engine/Component.h"

namespace hl {

class ParticleSystem;
class Pool;
class Transform;

enum class PlayerParticleType { ProtectShield = 0 };

class PlayerParticleControllor : public Component {
  public:
    static PlayerParticleControllor* Instance() { return instance_; }

    static constexpr const char* kShieldEffect = "ATM3_HuDun";

    Pool* particlePool = nullptr;
    Transform* protectShieldTran = nullptr;
    ParticleSystem* protectShieldPS = nullptr;

    // Spawns the shield effect from "ParticlePool" under this object, hidden. A missing pool or template
    // is logged and the shield simply shows nothing.
    void Init();
    void Show(PlayerParticleType type);
    void Hide(PlayerParticleType type);

    void Awake() override;
    void OnDestroy() override;

  private:
    static inline PlayerParticleControllor* instance_ = nullptr;
};

}  // namespace hl
