#pragma once
// Marks an object whose templates belong to the item pool. Carries no behaviour.
#include "platform/engine/Component.h"

namespace hl {

class AddItemPool : public Component {};

}  // namespace hl
