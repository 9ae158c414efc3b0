/*
 * Launches the strike only if Collect accepts the pickup.
 */
#include "combat/FlyBombProp.h"

#include "combat/FlyBombManager.h"

namespace hl {

void FlyBombProp::GetItem() {
    if (!Collect()) return;
    FlyBombManager::Instance().Launch();
}

}  // namespace hl
