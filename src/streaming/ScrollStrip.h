#pragma once
// Template reading shared by the two endless scrollers (Move, Airballon): direction (a name or its
// number), width and speed.
#include "streaming/Direction.h"

namespace hl {

class Fields;

struct ScrollStrip {
    // Reads "direction", "width" and "speed"; a bad value is a logged error and leaves the old one.
    static void Load(const Fields& fields, Direction& direction, float& width, float& speed);
};

}  // namespace hl
