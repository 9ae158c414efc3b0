#pragma once
// The chainable settings of tweens and sequences. Each setter hands back the concrete kind, so
//   Tweens::Move(t, to, 0.4f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// reads as one statement. Settings are meant to be made before the tween starts (after its delay).
#include "platform/tween/TweenBase.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace hl {

template <typename Self>
class TweenSettings : public TweenBase {
  public:
    Self& SetEase(Ease ease, float overshoot = kDefaultOvershoot) {
        ease_ = ease;
        overshoot_ = overshoot;
        return self();
    }
    // Seconds to wait before starting; only the first loop waits.
    Self& SetDelay(float seconds) {
        if (!IsStarted()) {
            delay_ = std::max(seconds, 0.0f);
            delayLeft_ = delay_;
        }
        return self();
    }
    // `count` plays in all; -1 plays for ever (0 is read as 1).
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        loops_ = count < 0 ? -1 : std::max(count, 1);
        loopType_ = type;
        return self();
    }
    Self& SetId(std::string_view id) {
        id_.assign(id.data(), id.size());
        return self();
    }
    Self& SetTarget(const void* target) {
        target_ = target;
        return self();
    }
    // Binds it to a scene object: it is killed when the object is destroyed.
    Self& BindTo(GameObject* object) {
        bound_ = object;
        return self();
    }
    // Runs on real time, so it plays while the game's time scale is 0.
    Self& SetUnscaled(bool unscaled = true) {
        unscaled_ = unscaled;
        return self();
    }
    // The end value is the start value plus the given one.
    Self& SetRelative(bool relative = true) {
        relative_ = relative;
        return self();
    }
    // After every change of its value.
    Self& OnUpdate(std::function<void()> fn) {
        onUpdate_ = std::move(fn);
        return self();
    }
    // Once, after the last loop (in a sequence: each time the sequence passes its end).
    Self& OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return self();
    }
    Self& Pause() {
        TweenBase::Pause();
        return self();
    }
    Self& Play() {
        TweenBase::Play();
        return self();
    }

  protected:
    using TweenBase::TweenBase;

  private:
    Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace hl
