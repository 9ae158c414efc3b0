#pragma once
// Marks an object whose templates are road pieces for the road pool. Carries no behaviour.
#include "platform/engine/Component.h"

namespace hl {

class AddRoadPrefabToPool : public Component {};

}  // namespace hl
