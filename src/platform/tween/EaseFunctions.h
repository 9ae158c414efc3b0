#pragma once
// Maps a tween's linear progress (0..1) through an easing curve. Every curve gives exactly 0 at 0 and
// exactly 1 at 1, so a finished tween lands on its end value; progress outside 0..1 is clamped.
#include "platform/tween/Ease.h"

#include <string_view>

namespace hl {

class EaseFunctions {
  public:
    // `overshoot` shapes the Back curves only.
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

    // Names as written in templates and logs ("OutBack"); Parse leaves `out` alone and returns false
    // for an unknown name.
    static std::string_view Name(Ease ease);
    static bool Parse(std::string_view name, Ease& out);
};

}  // namespace hl
