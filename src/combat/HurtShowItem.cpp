/*
 * Writes the hit's value into the label, styles it by the kind of hit, then lifts the object and
 * recycles it at the top. The handle in rise_ lets a new Show or a despawn stop the rise.
 */
#include "combat/HurtShowItem.h"

#include "combat/DropItemManage.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"

#include <charconv>

namespace hl {

namespace {
constexpr float kRise = 20.0f;
constexpr float kHurtRiseTime = 0.5f;
}  // namespace

void HurtShowItem::Load(const Fields& fields) {
    if (GameObject* go = fields.GetObject("showText")) showText = go->GetComponent<UiLabel>();
}

void HurtShowItem::Show(int hurtvalue, bool isCritical) {
    if (showText) {
        // The longest int, -2147483648, takes 11 characters, so 16 are enough.
        char buf[16];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, hurtvalue);
        showText->text.assign(buf, ec == std::errc() ? end : buf);
        Transform* t = showText->transform();
        // Place, scale and colour are set for both kinds of hit, since a reused object still
        // carries its last look.
        t->SetLocalPosition(isCritical ? kCriticalTextPos : kNormalTextPos);
        t->SetLocalScale(glm::vec3(isCritical ? kCriticalScale : kNormalScale));
        showText->color = isCritical ? kCriticalColor : kNormalColor;
    }
    rise_.Kill();
    GameObject* go = gameObject();
    TweenHandle* slot = &rise_;
    // The rise is relative: an object placed at y 100 ends at 120, overshooting a little before it
    // settles.
    rise_ = Tweens::LocalMoveY(transform(), kRise, kHurtRiseTime)
                .SetRelative()
                .SetEase(Ease::OutBack)
                .BindTo(go)
                .OnComplete([go, slot] {
                    *slot = TweenHandle();
                    DropItemManage::Instance().Recycle(go);
                })
                .Handle();
}

void HurtShowItem::OnDespawned(Pool* /*pool*/) {
    rise_.Kill();
}

}  // namespace hl
