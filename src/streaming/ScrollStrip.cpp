/*
 * Fills the caller's direction, width and speed from a template; the values already in them act as
 * defaults, since a missing key or a direction that fails its check leaves its variable alone.
 */
#include "streaming/ScrollStrip.h"

#include "platform/engine/Fields.h"

#include <string>

namespace hl {

void ScrollStrip::Load(const Fields& fields, Direction& direction, float& width, float& speed) {
    if (const Fields::Json* raw = fields.Raw("direction")) {
        if (raw->is_string()) {
            const std::string name = raw->get<std::string>();
            if (!ParseDirection(name, direction))
                fields.Error("direction", "'" + name + "' is not Left, Right, Up or Down");
        } else {
            int value = static_cast<int>(direction);
            if (fields.Get("direction", value)) {
                if (value >= 0 && value <= 3) direction = static_cast<Direction>(value);
                else fields.Error("direction", std::to_string(value) + " is not 0..3");
            }
        }
    }
    fields.Get("width", width);
    fields.Get("speed", speed);
    // Tests the resulting width, so a bad default is reported even when the template has no width
    // key.
    if (width <= 0.0f) {
        fields.Error("width", "a tile must be wider than 0; the strip will not wrap");
    }
}

}  // namespace hl
