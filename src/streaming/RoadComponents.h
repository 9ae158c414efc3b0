#pragma once
// Registers the road streaming component types with the template loader.
namespace hl {

void RegisterRoadComponents();

}  // namespace hl
