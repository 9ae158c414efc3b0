#pragma once
// A slow pulse for a lit window, a sign or a button: while enabled, the object's scale swells from
// `OriScale` by `Strenth` and back, for ever or once. It stays still on the very first entry into the
// game and whenever the host has switched pulsing effects off.
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

#include <glm/glm.hpp>

#include <string>

namespace hl {

class BreathingEffect : public Component {
  public:
    enum class Direction { X = 0, Y = 1, XY = 2 };

    bool isLooped = true;
    LoopType EffectLoopType = LoopType::Yoyo;
    Ease TweenEaseType = Ease::Linear;
    glm::vec3 OriScale{1.0f, 1.0f, 1.0f};
    float Duration = 1.0f;
    float Strenth = 0.1f;
    float DelayTime = 0.0f;
    Direction direction = Direction::XY;

    void OnEnable() override;
    void OnDisable() override;
    void Load(const Fields& fields) override;

    // Whether an enabled effect plays now: not on the first entry, and only with the host setting on.
    static bool Allowed();
    void StartEffect();
    void StopEffect();
    // The scale the swell reaches.
    glm::vec3 TargetScale() const;
    // "BreathingEffect" followed by the object's name.
    const std::string& TweenId() const { return tweenId_; }

  private:
    std::string tweenId_;
};

}  // namespace hl
