#pragma once
namespace hl {

// The way the hero is walking; None while it stands.
enum class RunDirection { Left = 0, Right = 1, None = 2 };

}  // namespace hl
