#pragma once
// Registers the section streaming components by their template names.
namespace hl {

void RegisterSectionComponents();

}  // namespace hl
