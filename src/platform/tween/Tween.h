#pragma once
// One animated value: a float, an int, a vector, a colour, or a part of a Transform. The value is
// read when the tween starts (after its delay), so a delayed move starts from wherever the object is
// by then. Built through Tweens; owned and recycled by the TweenManager.
#include "platform/tween/TweenSettings.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace hl {

class Transform;

class Tween : public TweenSettings<Tween> {
  public:
    // Where the value is read from and written to.
    enum class Plug : uint8_t {
        Float,          // a float callback (with a getter or a fixed start)
        Int,            // an int callback fed the rounded value
        Vec3,           // vector getter and setter
        Vec4,           // RGBA getter and setter
        Position,       // world position
        LocalPosition,  //
        LocalScale,     //
        ShakeScale,     // local scale plus random offsets that die out at the end
        Rotation,       // world Euler angles, degrees
        LocalRotation,  // local Euler angles, degrees
    };

    Plug plug() const { return plug_; }
    // The value it moves to; meaningful once started.
    const glm::vec4& endValue() const { return end_; }

  private:
    friend class TweenManager;
    friend class Tweens;
    Tween(TweenManager* manager, uint32_t slot) : TweenSettings<Tween>(manager, slot) {}

    float LoopDuration() const override { return duration_; }
    void OnStart() override;
    void Evaluate(int loop, float fraction) override;
    void OnUnreached() override;
    void ResetForPool() override;

    glm::vec4 Read() const;
    void Write(const glm::vec4& v);
    void BuildShake();
    glm::vec3 ShakeOffset(float progress) const;
    bool Writes(int component) const { return (mask_ >> component) & 1u; }

    Plug plug_ = Plug::Float;
    uint8_t mask_ = 0xF;  // which components it changes (MoveX changes x only)
    bool hasFrom_ = false;
    float duration_ = 0.0f;
    Transform* transform_ = nullptr;
    glm::vec4 from_{0.0f};
    glm::vec4 to_{0.0f};
    glm::vec4 start_{0.0f};
    glm::vec4 end_{0.0f};

    glm::vec3 shakeStrength_{0.0f};
    int vibrato_ = 10;
    float randomness_ = 0.5f;
    bool fadeOut_ = true;
    std::vector<glm::vec3> shakePoints_;  // keeps its capacity across reuse

    std::function<float()> getFloat_;
    std::function<void(float)> setFloat_;
    std::function<void(int)> setInt_;
    std::function<glm::vec3()> getVec3_;
    std::function<void(const glm::vec3&)> setVec3_;
    std::function<glm::vec4()> getVec4_;
    std::function<void(const glm::vec4&)> setVec4_;
};

}  // namespace hl
