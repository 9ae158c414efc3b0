#include "combat/BulletTimeProp.h"

#include "core/GameData.h"
#include "core/GamePlayerUIControllor.h"

namespace hl {

void BulletTimeProp::GetItem() {
    if (!Collect()) return;
    // Slow motion that is running already is not lengthened.
    if (GameData::Instance()->IsBulletTime()) return;
    if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance()) hud->StartBulletTime();
}

}  // namespace hl
