#include "combat/NailObs.h"

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace hl {

void NailObs::Load(const Fields& fields) {
    fields.Get("moveDelayTime", moveDelayTime);
    fields.Get("moveUseTime", moveUseTime);
    if (GameObject* go = fields.GetObject("moveTrans")) moveTrans = go->transform();
    if (GameObject* go = fields.GetObject("moveCollider")) moveCollider = go->transform();
}

}  // namespace hl
