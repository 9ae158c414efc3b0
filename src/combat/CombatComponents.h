#pragma once
// Registers the road item, enemy and obstacle components by their template names.
namespace hl {

void RegisterCombatComponents();

}  // namespace hl
