#pragma once
// Template reading shared by the looping scale effects (JellyEffect, BreathingEffect): an easing and a
// loop mode by name ("OutBack", "Yoyo"). A bad name is a logged error naming the field; the default stays.
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

#include <string_view>

namespace hl {

class Fields;

struct EffectFields {
    static void ReadEase(const Fields& fields, const char* key, Ease& out);
    static void ReadLoopType(const Fields& fields, const char* key, LoopType& out);
    // "Restart", "Yoyo", "Incremental"; false for anything else.
    static bool ParseLoopType(std::string_view name, LoopType& out);
};

}  // namespace hl
