#include "combat/KnifeObs.h"

#include "platform/engine/Fields.h"

namespace hl {

void KnifeObs::Load(const Fields& fields) {
    fields.Get("moveDelayTime", moveDelayTime);
    fields.Get("moveUseTime", moveUseTime);
}

}  // namespace hl
