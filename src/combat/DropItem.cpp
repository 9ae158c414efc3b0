/*
 * Shows a coin or jewel token and flies it to its counter in one sequence of 2.6 s, after which it
 * recycles itself. The pool reuses tokens, so Show sets the sprite, offset and text afresh;
 * targetPos must be set before Show, which reads it while building the flight.
 */
#include "combat/DropItem.h"

#include "combat/DropItemManage.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiSprite.h"

#include <charconv>

namespace hl {

namespace {
constexpr float kRiseTime = 0.4f;
constexpr float kItemRestTime = 0.7f;
constexpr float kItemFlyTime = 0.7f;
constexpr float kItemEndTime = 0.8f;
constexpr const char* kCoinSprite = "coin_icon";
constexpr const char* kJewelSprite = "jewel_icon";
}  // namespace

void DropItem::Load(const Fields& fields) {
    if (GameObject* go = fields.GetObject("typeSprite")) typeSprite = go->GetComponent<UiSprite>();
    if (GameObject* go = fields.GetObject("countText")) countText = go->GetComponent<UiLabel>();
    fields.Get("coinOffsetPos", coinOffsetPos);
    fields.Get("jewelOffsetPos", jewelOffsetPos);
    fields.Get("targetPos", targetPos);
}

void DropItem::Show(PlayerData::ItemType itemType, int itemCount) {
    // Whatever is not a coin is shown as a jewel.
    const bool coin = itemType == PlayerData::ItemType::Coin;
    const char* sprite = coin ? kCoinSprite : kJewelSprite;
    if (typeSprite && typeSprite->sprite.name() != sprite) typeSprite->sprite.SetName(sprite);
    offsetPos = coin ? coinOffsetPos : jewelOffsetPos;
    if (countText) {
        // The leading x stays in place and the digits follow it: 25 becomes "x25". The longest int
        // takes 11 characters, so 16 are enough.
        char buf[16] = {'x'};
        auto [end, ec] = std::to_chars(buf + 1, buf + sizeof buf, itemCount);
        countText->text.assign(buf, ec == std::errc() ? end : buf + 1);
    }

    flight_.Kill();
    Transform* t = transform();
    GameObject* go = gameObject();
    TweenHandle* slot = &flight_;
    Sequence& s = Tweens::NewSequence();
    // The rise is relative, so it starts wherever the manager has just placed the token.
    s.Append(Tweens::Move(t, offsetPos, kRiseTime).SetRelative().SetEase(Ease::OutExpo));
    s.AppendInterval(kItemRestTime);
    // The target is a point of the UI space; the token lives in the drop holder, which sits at its origin.
    const glm::vec3 target = t->parent() ? t->parent()->TransformPoint(targetPos) : targetPos;
    s.Append(Tweens::Move(t, target, kItemFlyTime).SetEase(Ease::OutExpo));
    s.AppendInterval(kItemEndTime);
    // The handle is emptied first, so that the Kill in OnDespawned, reached through Recycle, does
    // not touch the sequence that is still running this callback.
    s.AppendCallback([go, slot] {
        *slot = TweenHandle();
        go->SetActive(false);
        DropItemManage::Instance().Recycle(go);
    });
    s.BindTo(go);
    flight_ = s.Handle();
}

void DropItem::OnDespawned(Pool* /*pool*/) {
    flight_.Kill();
}

}  // namespace hl
