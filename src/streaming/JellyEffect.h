#pragma once
// A jelly wobble for a sign or a title: while enabled, the object's scale is shaken around `OriScale`,
// for ever or once. Setting `Refresh` restarts it with the current settings on the next frame.
#include "platform/engine/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

#include <glm/glm.hpp>

#include <string>

namespace hl {

class JellyEffect : public Component {
  public:
    bool isLooped = true;
    LoopType EffectLoopType = LoopType::Restart;
    Ease TweenEaseType = Ease::Linear;
    glm::vec3 OriScale{1.0f, 1.0f, 1.0f};
    float Duration = 1.0f;
    float Strenth = 1.0f;
    int Vibrato = 10;
    float Randomness = 90.0f;  // degrees, 0..180: how far each new offset may turn from the last
    float DelayTime = 0.0f;
    bool Refresh = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Load(const Fields& fields) override;

    void StartEffect();
    void StopEffect();
    // "JellyEffect" followed by the object's name.
    const std::string& TweenId() const { return tweenId_; }

  private:
    std::string tweenId_;
};

}  // namespace hl
