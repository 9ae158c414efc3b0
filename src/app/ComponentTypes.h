#pragma once
// Registers every component type the templates may name.
namespace hl {
void RegisterComponentTypes();
}
