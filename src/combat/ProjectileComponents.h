#pragma once
namespace hl {

// Registers the projectile, bomb, shell and effect-player component types with the template loader.
void RegisterProjectileComponents();

}  // namespace hl
