/*
 * Runs each word as one tween sequence whose handle stays in show_, so a new Show or a despawn
 * stops it.
 */
#include "combat/DropText.h"

#include "combat/DropItemManage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace hl {

namespace {
constexpr float kGrowTime = 0.5f;
constexpr float kShowTime = 2.0f;
constexpr float kScale = 2.0f;
}  // namespace

void DropText::Show() {
    show_.Kill();
    Transform* t = transform();
    t->SetLocalScale(glm::vec3(0.0f));
    GameObject* go = gameObject();
    TweenHandle* slot = &show_;
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::Scale(t, kScale, kGrowTime).SetEase(Ease::OutExpo));
    // The growth counts towards the show time: 0.5 s growing plus 1.5 s waiting makes 2 s.
    s.AppendInterval(kShowTime - kGrowTime);
    // The handle is cleared first, so recycling finds no running sequence to kill.
    s.AppendCallback([go, slot] {
        *slot = TweenHandle();
        go->SetActive(false);
        DropItemManage::Instance().Recycle(go);
    });
    s.BindTo(go);
    show_ = s.Handle();
}

void DropText::OnDespawned(Pool* /*pool*/) {
    show_.Kill();
}

}  // namespace hl
