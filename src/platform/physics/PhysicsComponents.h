#pragma once
// Makes the physics component types known to templates by name.
namespace hl {

void RegisterPhysicsComponents();

}  // namespace hl
