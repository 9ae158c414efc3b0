#pragma once
// What an enemy entry's offset is measured from when it is spawned.
namespace hl {

enum class PositionType { PlayerPosition = 0, CameraPosition = 1, RoadPosition = 2 };

}  // namespace hl
