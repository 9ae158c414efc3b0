#pragma once
namespace hl {

// The way the hero (and so its gun) faces.
enum class FaceDirection { Left = 0, Right = 1 };

}  // namespace hl
