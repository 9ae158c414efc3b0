/*
 * Runs the icon's flight as one tween sequence that recycles the object at its end, 3 s after the
 * start. Fly is static and works on the caller's handle, so other components can share the same
 * flight.
 */
#include "combat/DropFruit.h"

#include "combat/DropItemManage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace hl {

namespace {
constexpr float kBurstTime = 0.5f;
constexpr float kRestTime = 0.5f;
constexpr float kFlyTime = 1.0f;
constexpr float kEndTime = 1.0f;
}  // namespace

void DropFruit::Fly(Component* owner, TweenHandle& handle, const glm::vec3& start, const glm::vec3& burst,
                    const glm::vec3& end) {
    handle.Kill();
    Transform* t = owner->transform();
    t->SetLocalPosition(start);
    GameObject* go = owner->gameObject();
    // The end callback writes through this address, so the handle must live as long as the
    // sequence, as a member of the flying component does.
    TweenHandle* slot = &handle;
    Sequence& s = Tweens::NewSequence();
    s.Append(Tweens::LocalMove(t, burst, kBurstTime).SetEase(Ease::OutQuint));
    s.AppendInterval(kRestTime);
    s.Append(Tweens::LocalMove(t, end, kFlyTime).SetEase(Ease::OutQuint));
    s.AppendInterval(kEndTime);
    s.AppendCallback([go, slot] {
        *slot = TweenHandle();  // ending now: nothing left to stop when it leaves the screen
        DropItemManage::Instance().Recycle(go);
    });
    s.BindTo(go);
    handle = s.Handle();
}

void DropFruit::Move(const glm::vec3& start, const glm::vec3& burst, const glm::vec3& end) {
    startPos = start;
    endPos = end;
    Fly(this, flight_, start, burst, end);
}

void DropFruit::OnDespawned(Pool* /*pool*/) {
    // An early return to the pool must stop the flight, or it would go on moving the pooled
    // object.
    flight_.Kill();
}

}  // namespace hl
