#pragma once
namespace hl {

// Registers the hero's component types with the ComponentRegistry.
void RegisterHeroComponents();

}  // namespace hl
