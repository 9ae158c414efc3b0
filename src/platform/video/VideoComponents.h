#pragma once
namespace hl {
// Registers the video player's component type for templates.
void RegisterVideoComponents();
}  // namespace hl
