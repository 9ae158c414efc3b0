#pragma once
namespace hl {

// Registers the weapon kinds, the weapon-set root and the beam for templates, and links the save data to
// the weapon table's top levels.
void RegisterWeaponComponents();

}  // namespace hl
