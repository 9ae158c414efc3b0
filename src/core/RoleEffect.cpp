/*
 * Loops a scale tween between the scale read in Awake and one 0.1 smaller per axis, 1.5 s each
 * way.
 */
#include "core/RoleEffect.h"

#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace hl {

void RoleEffect::Awake() {
    originalScale = transform()->localScale();
    effectedScale = originalScale - glm::vec3(kPulse);
}

void RoleEffect::OnEnable() {
    // A disable can stop the pulse midway; restarting from the original scale keeps the size from
    // drifting.
    transform()->SetLocalScale(originalScale);
    Tweens::Scale(transform(), effectedScale, kPulseTime).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    tweening_ = true;
}

void RoleEffect::OnDisable() {
    if (tweening_) Tweens::KillTarget(transform());
    tweening_ = false;
}

}  // namespace hl
