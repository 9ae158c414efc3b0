#include "combat/ShieldProp.h"

#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"

namespace hl {

void ShieldProp::GetItem() {
    if (!Collect()) return;
    // A shield that is up already is not lengthened; the HUD also refuses one in the violent state.
    if (GameData::Instance()->IsProtectShield()) return;
    if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance()) hud->StartProtectShield();
}

}  // namespace hl
