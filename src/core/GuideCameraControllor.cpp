/*
 * Shows and hides the object it sits on through its active flag; Awake publishes Instance before
 * switching the object off, so Show stays reachable afterwards.
 */
#include "core/GuideCameraControllor.h"

#include "platform/engine/GameObject.h"

namespace hl {

void GuideCameraControllor::Awake() {
    Instance = this;
    gameObject()->SetActive(false);
}

void GuideCameraControllor::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void GuideCameraControllor::Show() { gameObject()->SetActive(true); }

void GuideCameraControllor::Hide() { gameObject()->SetActive(false); }

bool GuideCameraControllor::IsShown() const { return gameObject()->activeSelf(); }

}  // namespace hl
