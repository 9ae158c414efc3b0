#pragma once
// What tweens and sequences have in common: timing (delay, loops, ease), identity (id, target, the
// object it is bound to), callbacks and play state. Instances live in the TweenManager's pool; the
// chainable setters are in TweenSettings so that each kind hands back its own type.
//
// Time runs in two ways. A free tween is advanced by the manager (Advance) and carries the remainder
// of a frame into its next loop. A tween placed in a sequence is set to a time by its sequence
// (DriveTo), which is what lets a looping or yoyo sequence rewind its children.
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenHandle.h"

#include <cstdint>
#include <functional>
#include <string>

namespace hl {

class GameObject;
class TweenManager;

class TweenBase {
  public:
    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    // Control. A tween inside a sequence belongs to the sequence: only Kill reaches it.
    void Pause();
    void Play();
    // Ends it for good; with `complete` it first jumps to its end and fires OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end of the last loop (of the current loop when endless), fires OnComplete, ends.
    void Complete();

    bool IsActive() const { return !killed_; }
    // Active and neither paused nor finished; true while waiting out its delay.
    bool IsPlaying() const;
    bool IsNested() const { return parent_ != nullptr; }
    bool IsStarted() const { return started_; }
    // Seconds into the current loop, or since the start with all loops counted. The delay is not.
    float Elapsed(bool includeLoops = false) const;
    // One loop's length, or all loops' (infinite when endless). The delay is not counted.
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const { return loopIndex_; }
    TweenHandle Handle() const;

    const std::string& id() const { return id_; }
    const void* target() const { return target_; }
    GameObject* boundObject() const { return bound_; }
    bool unscaled() const { return unscaled_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }

  protected:
    TweenBase(TweenManager* manager, uint32_t slot) : manager_(manager), slot_(slot) {}

    virtual float LoopDuration() const = 0;
    // Captures start values: once, when the delay is over or when its sequence first reaches it.
    virtual void OnStart() = 0;
    // Shows loop `loop` at `fraction` (0..1) of its length.
    virtual void Evaluate(int loop, float fraction) = 0;
    // Goes back to how it looked before its sequence reached it.
    virtual void OnUnreached() = 0;
    virtual void OnKilled() {}
    // Forgets everything so the pool can hand it out again (callbacks and their captures are freed).
    virtual void ResetForPool();

    bool IsBackward(int loop) const { return loopType_ == LoopType::Yoyo && (loop & 1) != 0; }

    TweenManager* manager_;
    std::string id_;
    const void* target_ = nullptr;
    GameObject* bound_ = nullptr;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    Ease ease_ = Ease::Linear;
    float overshoot_ = kDefaultOvershoot;
    float delay_ = 0.0f;
    float delayLeft_ = 0.0f;
    int loops_ = 1;  // -1: endless
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    bool relative_ = false;
    bool playing_ = true;
    bool started_ = false;
    bool killed_ = false;

  private:
    friend class TweenManager;
    friend class Sequence;

    // Free tweens: one frame's worth of time.
    void Advance(float dt);
    void Step(float dt);
    // Tweens in a sequence: shows time `time` (loops included); `reached` is false before its start.
    void DriveTo(float time, bool reached);
    void Begin();
    void Finish();
    void MarkKilled();
    int FinalLoop() const;

    uint32_t slot_;
    uint32_t generation_ = 0;
    TweenBase* parent_ = nullptr;  // the sequence that drives it
    int loopIndex_ = 0;
    float loopTime_ = 0.0f;
    bool finished_ = false;
    bool busy_ = false;  // inside its own step: Complete waits until the step is over
    bool completeRequested_ = false;
    bool atRest_ = true;       // in a sequence: not shown since it was (re)set
    bool nestedDone_ = false;  // in a sequence: OnComplete fired for this pass
};

}  // namespace hl
