/*
 * Runs a text banner as one tween sequence. Show puts the object off screen to the left, starts
 * the slide and keeps its handle; the end of the sequence switches the object off and gives it
 * back through DropItemManage.
 */
#include "combat/ShowLabel.h"

#include "combat/DropItemManage.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"

namespace hl {

namespace {
constexpr float kSlideTime = 0.4f;
constexpr float kHoldTime = 0.8f;
constexpr float kOffScreen = 600.0f;
}  // namespace

void ShowLabel::Load(const Fields& fields) {
    if (GameObject* go = fields.GetObject("coutText")) coutText = go->GetComponent<UiLabel>();
}

void ShowLabel::Show(const std::string& text) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (coutText) coutText->text = text;
    Transform* t = transform();
    t->SetLocalPosition(glm::vec3(-kOffScreen, 0.0f, 0.0f));
    // When a banner is shown again in mid-slide, the old sequence must go first, or its end would
    // recycle the banner during the new slide.
    slide_.Kill();
    ShowLabel* self = this;
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::LocalMove(t, glm::vec3(0.0f), kSlideTime).SetEase(Ease::OutBounce));
    s.Append(Tweens::LocalMove(t, glm::vec3(kOffScreen, 0.0f, 0.0f), kSlideTime)
                 .SetDelay(kHoldTime)
                 .SetEase(Ease::InBounce));
    s.OnComplete([self] {
        // Cleared before Recycle, so that a Kill reached from there does not touch the sequence
        // still running this callback.
        self->slide_ = TweenHandle();
        self->Recycle();
    });
    s.BindTo(gameObject());
    slide_ = s.Handle();
}

void ShowLabel::Recycle() {
    gameObject()->SetActive(false);
    DropItemManage::Instance().Recycle(gameObject());
}

void ShowLabel::OnDespawned(Pool* /*pool*/) {
    slide_.Kill();
}

}  // namespace hl
