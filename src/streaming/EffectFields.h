#pragma once
// Template reading shared by the looping scale effects (JellyEffect, BreathingEffect): an easing and a
// loop mode by name ("OutBack", "Yoyo"). A bad name is a logged error naming the field; the default stays.
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>

namespace hl {

class Fields;
class Transform;
class Tween;

struct EffectFields {
    static void ReadEase(const Fields& fields, const char* key, Ease& out);
    static void ReadLoopType(const Fields& fields, const char* key, LoopType& out);
    // "Restart", "Yoyo", "Incremental"; false for anything else.
    static bool ParseLoopType(std::string_view name, LoopType& out);
    // The part the effects share: `tween` eased, named `id`, looped for ever in `loop` (once when not
    // looped) after `delay`.
    static void Loop(Tween& tween, Ease ease, const std::string& id, bool looped, LoopType loop, float delay);
    // Stopping an effect: the scale back to `scale` and its tweens killed.
    static void Stop(Transform* transform, const glm::vec3& scale, const std::string& id);
};

}  // namespace hl
