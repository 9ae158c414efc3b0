/*
 * Keeps time and life cycle for tweens and sequences, leaving what is shown to the virtual
 * Evaluate. A free item goes from Advance to Step, which spends the delay, calls Begin once, moves
 * the loop clock, evaluates and finally calls Finish. A nested item gets absolute times through
 * DriveTo and does not finish by itself, since its sequence may rewind it. Evaluate and the
 * callbacks can run user code that kills the item, hence the killed_ checks after them. Death goes
 * through MarkKilled, which leaves the object in place until the manager sweeps.
 */
#include "platform/tween/TweenBase.h"

#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hl {

bool TweenBase::IsPlaying() const {
    if (killed_ || finished_) return false;
    return parent_ ? parent_->IsPlaying() : playing_;
}

float TweenBase::Elapsed(bool includeLoops) const {
    // In loop index 2 of a 0.5 s tween, 0.2 s in, this gives 1.2 with loops and 0.2 without.
    return includeLoops ? static_cast<float>(loopIndex_) * LoopDuration() + loopTime_ : loopTime_;
}

float TweenBase::Duration(bool includeLoops) const {
    if (!includeLoops) return LoopDuration();
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return LoopDuration() * static_cast<float>(loops_);
}

TweenHandle TweenBase::Handle() const {
    return manager_->HandleOf(slot_, generation_);
}

void TweenBase::Pause() {
    if (!killed_ && !parent_) playing_ = false;
}

void TweenBase::Play() {
    if (!killed_ && !parent_) playing_ = true;
}

void TweenBase::Kill(bool complete) {
    if (killed_) return;
    if (complete && !parent_) {
        Complete();  // ends it (or, inside its own step, right after the step)
        // Still inside its own step: the kill must wait, or the completion just requested would be
        // lost.
        if (busy_) return;
    }
    MarkKilled();
}

void TweenBase::Complete() {
    if (killed_ || parent_ || finished_) return;
    if (busy_) {
        completeRequested_ = true;
        return;
    }
    // Held through the callbacks, so a Complete called from one of them only sets a flag and does
    // not recurse.
    busy_ = true;
    delayLeft_ = 0.0f;
    if (!started_) Begin();
    if (!killed_) {
        // A yoyo of 2 loops ends on loop 1, which runs backward, so completing it lands on the
        // start value.
        loopIndex_ = FinalLoop();
        loopTime_ = LoopDuration();
        Evaluate(loopIndex_, 1.0f);
    }
    if (!killed_ && onUpdate_) onUpdate_();
    if (!killed_) Finish();
    busy_ = false;
}

int TweenBase::FinalLoop() const {
    return loops_ < 0 ? loopIndex_ : std::max(loops_ - 1, 0);
}

void TweenBase::Begin() {
    started_ = true;
    OnStart();
}

void TweenBase::Finish() {
    // Set before the callback runs, so a Complete made from it does nothing, while killed_ stays
    // false and handles still resolve until it returns.
    finished_ = true;
    // Moved out first: the callback may replace it, or kill this tween.
    std::function<void()> done = std::move(onComplete_);
    onComplete_ = nullptr;
    if (done) done();
    MarkKilled();
}

void TweenBase::MarkKilled() {
    // The guard keeps an item from being retired twice, and killed_ is set before OnKilled so that
    // a kill coming back from there stops here.
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    manager_->Retire(slot_);
    OnKilled();
}

void TweenBase::Advance(float dt) {
    if (killed_ || !playing_ || parent_) return;
    busy_ = true;
    Step(dt);
    busy_ = false;
    // Runs after busy_ is cleared; with it set, Complete would only postpone itself again.
    if (completeRequested_ && !killed_) {
        completeRequested_ = false;
        Complete();
    }
}

void TweenBase::Step(float dt) {
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // With 0.05 s of delay left and a 0.08 s frame, delayLeft_ becomes -0.03 and the tween
        // gets 0.03 s.
        dt = -delayLeft_;  // what is left of the frame goes to the tween itself
        delayLeft_ = 0.0f;
    }
    if (!started_) {
        Begin();
        if (killed_) return;
    }
    const float d = LoopDuration();
    bool last = false;
    if (d <= 0.0f) {
        // Nothing to animate: a zero-length tween ends at its first step, whatever its loops.
        loopIndex_ = FinalLoop();
        loopTime_ = 0.0f;
        last = true;
    } else {
        loopTime_ += dt;
        if (loopTime_ >= d) {
            auto wraps = static_cast<int64_t>(loopTime_ / d);
            float rest = loopTime_ - static_cast<float>(wraps) * d;
            // Float division can land one loop off near a boundary; these two branches bring rest
            // back into 0..d and keep wraps in step with it.
            if (rest < 0.0f) {
                --wraps;
                rest += d;
            } else if (rest >= d) {
                ++wraps;
                rest -= d;
            }
            // With d = 0.5, 3 loops and loop index 0, a loopTime_ of 1.3 wraps 2 and goes on at
            // 0.3 in loop 2, while 1.6 wraps 3, more than the 2 left, and ends.
            if (loops_ >= 0 && wraps > loops_ - 1 - loopIndex_) {
                loopIndex_ = FinalLoop();
                loopTime_ = d;
                last = true;
            } else {
                loopIndex_ += static_cast<int>(wraps);
                loopTime_ = std::max(rest, 0.0f);
            }
        }
    }
    Evaluate(loopIndex_, d > 0.0f ? std::min(loopTime_ / d, 1.0f) : 1.0f);
    if (killed_) return;
    if (onUpdate_) onUpdate_();
    if (killed_) return;
    if (last) Finish();
}

void TweenBase::DriveTo(float time, bool reached) {
    if (killed_) return;
    if (!reached) {
        // atRest_ makes the step back happen once, not on every frame spent before the start.
        if (started_ && !atRest_) {
            OnUnreached();
            atRest_ = true;
            nestedDone_ = false;
            loopIndex_ = 0;
            loopTime_ = 0.0f;
        }
        return;
    }
    if (!started_) {
        Begin();
        if (killed_) return;
    }
    const float d = LoopDuration();
    // An endless count is played as one loop here, because the timeline needs a finite length.
    const int loops = std::max(loops_, 1);
    int loop = loops - 1;
    float inLoop = std::max(d, 0.0f);
    float fraction = 1.0f;
    // For 3 loops of 0.5 s, time 1.2 shows loop 2 at fraction 0.4. Time 1.5 fails this test and
    // keeps the defaults above, the exact end.
    if (d > 0.0f && time < d * static_cast<float>(loops)) {
        loop = std::clamp(static_cast<int>(std::max(time, 0.0f) / d), 0, loops - 1);
        inLoop = std::clamp(time - static_cast<float>(loop) * d, 0.0f, d);
        fraction = inLoop / d;
    }
    // Spares a child that is already past its end from being written every frame. atRest_ is
    // needed because a reset child also holds loop 0 and time 0, yet its first frame must be
    // shown.
    if (!atRest_ && loop == loopIndex_ && inLoop == loopTime_) return;  // nothing changed
    atRest_ = false;
    loopIndex_ = loop;
    loopTime_ = inLoop;
    Evaluate(loop, fraction);
    if (killed_) return;
    if (onUpdate_) onUpdate_();
    if (killed_) return;
    const bool done = loop == loops - 1 && fraction >= 1.0f;
    if (done && !nestedDone_) {
        // A looping sequence passes its children again: their OnComplete fires once per pass.
        nestedDone_ = true;
        if (onComplete_) onComplete_();
    } else if (!done) {
        // Moving back from the end arms OnComplete for the next pass.
        nestedDone_ = false;
    }
}

void TweenBase::ResetForPool() {
    id_.clear();  // keeps its buffer for the next id
    target_ = nullptr;
    bound_ = nullptr;
    onUpdate_ = nullptr;
    onComplete_ = nullptr;
    ease_ = Ease::Linear;
    overshoot_ = kDefaultOvershoot;
    delay_ = 0.0f;
    delayLeft_ = 0.0f;
    loops_ = 1;
    loopType_ = LoopType::Restart;
    unscaled_ = false;
    relative_ = false;
    playing_ = true;
    started_ = false;
    killed_ = true;  // a stale reference to a pooled item reads as dead until it is handed out again
    parent_ = nullptr;
    loopIndex_ = 0;
    loopTime_ = 0.0f;
    finished_ = false;
    busy_ = false;
    completeRequested_ = false;
    atRest_ = true;
    nestedDone_ = false;
}

}  // namespace hl
