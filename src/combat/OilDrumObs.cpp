#include "combat/OilDrumObs.h"

namespace hl {}  // namespace hl
