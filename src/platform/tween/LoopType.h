#pragma once
// How a looping tween starts its next loop.
#include <cstdint>

namespace hl {

enum class LoopType : uint8_t {
    Restart,      // jumps back to the start value
    Yoyo,         // plays backwards every other loop
    Incremental,  // each loop continues from the previous end (a sequence restarts instead)
};

}  // namespace hl
