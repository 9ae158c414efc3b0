#pragma once
// A timeline of tweens, intervals and callbacks that plays as one: it has its own delay, loops, ease,
// id and callbacks, and a tween placed in it is driven by it only. Build it before it starts; each
// tween's delay and loops must be set before it is added, since its place on the timeline is fixed
// then. Children start (read their start values) when the timeline reaches them.
//
// Callbacks fire once per pass, when the playhead reaches them in the pass's direction (a yoyo pass
// going back fires them on the way back too).
#include "platform/tween/TweenSettings.h"

#include <functional>
#include <vector>

namespace hl {

class Sequence : public TweenSettings<Sequence> {
  public:
    // Adds at the end of the timeline.
    Sequence& Append(TweenBase& tween);
    // Runs together with the last tween added by Append or Join.
    Sequence& Join(TweenBase& tween);
    // At `time` seconds from the sequence's start; the end moves out if needed.
    Sequence& Insert(float time, TweenBase& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);

  private:
    friend class TweenManager;
    Sequence(TweenManager* manager, uint32_t slot) : TweenSettings<Sequence>(manager, slot) {}

    struct Entry {
        float start = 0.0f;
        float length = 0.0f;  // a tween's time with all its loops
        TweenHandle child;
        std::function<void()> callback;
        bool fired = false;  // callbacks: in the current pass
    };

    float LoopDuration() const override { return duration_; }
    void OnStart() override;
    void Evaluate(int loop, float fraction) override;
    void OnUnreached() override;
    void OnKilled() override;
    void ResetForPool() override;

    bool CanChange(const char* what) const;
    bool Accepts(TweenBase& tween, const char* what) const;
    void Place(float start, TweenBase& tween);
    void AddEntry(Entry&& entry);
    // Moves the playhead to `playhead` seconds, showing children and firing callbacks on the way.
    void Drive(float playhead);

    std::vector<Entry> entries_;  // ordered by start; equal starts in the order they were added
    float duration_ = 0.0f;
    float lastStart_ = 0.0f;  // where the last Append or Join began (Join's anchor)
    int pass_ = 0;            // the loop the playhead is in
    float playhead_ = 0.0f;
};

}  // namespace hl
