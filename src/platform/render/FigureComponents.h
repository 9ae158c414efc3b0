#pragma once
// Registers the character animation and effect types with the component registry (templates name them
// "Animator", "Figure", "ParticleSystem").
namespace hl {

void RegisterFigureComponents();

}  // namespace hl
