#pragma once
// Creating tweens, and manager-wide control, for the running engine. Every creation returns the new
// tween for chaining, already playing:
//   Tweens::LocalMoveY(t, 20.0f, 0.5f).SetRelative().SetEase(Ease::OutBack).OnComplete(recycle);
// Transform tweens are bound to the transform's object (killed when it is destroyed) and take the
// Transform as their target; KillTarget accepts the Transform or the object. Bad arguments are logged
// and give a tween that is already dead, so the chain still compiles and does nothing.
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>
#include <string_view>

namespace hl {

class Transform;
class TweenManager;

class Tweens {
  public:
    using ColorGetter = std::function<glm::vec4()>;
    using ColorSetter = std::function<void(const glm::vec4&)>;

    // Positions (world or local), whole or one axis.
    static Tween& Move(Transform* t, glm::vec3 to, float duration);
    static Tween& LocalMove(Transform* t, glm::vec3 to, float duration);
    static Tween& MoveX(Transform* t, float to, float duration);
    static Tween& MoveY(Transform* t, float to, float duration);
    static Tween& LocalMoveX(Transform* t, float to, float duration);
    static Tween& LocalMoveY(Transform* t, float to, float duration);

    // Local scale.
    static Tween& Scale(Transform* t, glm::vec3 to, float duration);
    static Tween& Scale(Transform* t, float to, float duration);
    // Shakes the local scale by up to `strength` per axis and returns it to where it started.
    // `vibrato`: how many offsets it visits; `randomness` 0..1: from a regular in-out beat to random
    // directions; `fadeOut`: offsets shrink towards the end. Linear unless eased otherwise.
    static Tween& ShakeScale(Transform* t, float duration, glm::vec3 strength, int vibrato = 10,
                             float randomness = 0.5f, bool fadeOut = true);

    // Euler angles in degrees, interpolated as given: a z of 360 from 0 is a full turn.
    static Tween& Rotate(Transform* t, glm::vec3 toDegrees, float duration);
    static Tween& LocalRotate(Transform* t, glm::vec3 toDegrees, float duration);

    // RGBA through callbacks, so that anything with a colour can be tweened.
    static Tween& Color(const void* target, ColorGetter get, ColorSetter set, glm::vec4 to, float duration);
    static Tween& Alpha(const void* target, ColorGetter get, ColorSetter set, float to, float duration);

    // Plain values handed to a callback on every update (Int hands over the rounded value).
    static Tween& Float(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween& Int(int from, int to, float duration, std::function<void(int)> onValue);

    // Any value with a getter (read when the tween starts) and a setter.
    static Tween& To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static Tween& To(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set, glm::vec3 to,
                     float duration);
    static Tween& To(ColorGetter get, ColorSetter set, glm::vec4 to, float duration);

    static Sequence& NewSequence();

    // Manager-wide control (see TweenManager).
    static int Kill(std::string_view id, bool complete = false);
    static int KillTarget(const void* target, bool complete = false);
    static void PauseAll();
    static void PlayAll();
    static bool IsTweening(std::string_view id);
    static int ActiveCount();

    static TweenManager& Manager();

  private:
    // A fresh tween of `plug` with its length checked; dead (and logged) when `ok` is false.
    static Tween& Make(Tween::Plug plug, float duration, bool ok, std::string_view what);
    static Tween& OnTransform(Transform* t, Tween::Plug plug, glm::vec3 to, uint8_t mask, float duration,
                              std::string_view what);
};

}  // namespace hl
