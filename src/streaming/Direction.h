#pragma once
// Travel direction of a scenery strip (Move, Airballon), and what it means for a strip's tiles.
#include <glm/glm.hpp>

#include <string_view>

namespace hl {

enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

// The unit vector of travel, in the strip's own axes.
inline glm::vec3 DirectionVector(Direction d) {
    switch (d) {
        case Direction::Left: return {-1.0f, 0.0f, 0.0f};
        case Direction::Right: return {1.0f, 0.0f, 0.0f};
        case Direction::Up: return {0.0f, 1.0f, 0.0f};
        case Direction::Down: return {0.0f, -1.0f, 0.0f};
    }
    return glm::vec3(0.0f);
}

// Where a tile that has left the view goes: the whole strip's length back against the travel, so it
// rejoins the strip at its far end (a strip going left sends it right; one rising sends it down).
inline glm::vec3 WrapShift(Direction d, float stripLength) {
    return -DirectionVector(d) * stripLength;
}

// "Left", "Right", "Up", "Down"; false for anything else.
inline bool ParseDirection(std::string_view name, Direction& out) {
    if (name == "Left") out = Direction::Left;
    else if (name == "Right") out = Direction::Right;
    else if (name == "Up") out = Direction::Up;
    else if (name == "Down") out = Direction::Down;
    else return false;
    return true;
}

}  // namespace hl
