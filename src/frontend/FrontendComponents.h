#pragma once
// Registers the front-end's component types for templates.
namespace hl {
void RegisterFrontendComponents();
}
