#pragma once

namespace hl {

// The scenery movers and display effects of the menus: Move, Airballon, JellyEffect, BreathingEffect,
// BGManager and WordRunDisplay.
void RegisterSceneryComponents();

}  // namespace hl
