/*
 * Polls the back key every update and keeps no state.
 */
#include "core/NotEnoughTip.h"

#include "platform/engine/Input.h"
#include "platform/host/SDK.h"

namespace hl {

void NotEnoughTip::Update() {
    if (Input::BackKeyDown()) SDK::ShowAD(ADType::AD_QuitGame);
}

}  // namespace hl
