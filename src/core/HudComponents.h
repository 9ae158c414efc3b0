#pragma once
// Registers the in-run HUD's components by their template names.
namespace hl {
void RegisterHudComponents();
}  // namespace hl
